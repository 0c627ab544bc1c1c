// The arena, its awards, and the ranking boards.
#include "data/DefierData.h"
#include "pvp/ArenaRules.h"
#include "server/Feature.h"
#include "server/services/Fights.h"

namespace tavik::server {
namespace {

// Deals each player a few rivals of fitting power, settles the fights and turns the results into
// awards and ranks. A fight is accepted only against a rival in the role's stored offer whom it
// has not yet beaten. Fights change the points, which make the arena's ranking, and add to the
// day's prestige, which opens the daily awards. When a role starts a new day its ArenaDay is
// reset, and in a new week its rank is noted for the weekly award. Ranks are not stored otherwise:
// each request scores and sorts all roles again.
constexpr int kArenaFunction = 2008;
constexpr int kChallengesPerDay = 5;
constexpr int kPurchasesPerDay = 5;
constexpr int kRefreshCost = 10;  // after the day's first
constexpr std::size_t kChallengers = 6;
constexpr std::size_t kBoardRows = 30;
constexpr int kArenaScene = 18;

// Sent by the client and saved among the boards worshipped. worship clamps to the first and last
// values, so a new board at either end needs that changed too.
enum class Board : std::uint8_t { Arena = 1, Power, Prestige };

// What starts afresh each day. startDay assigns an empty one, so the defaults here are what a
// player begins the day with.
struct ArenaDay {
    int challengesLeft = kChallengesPerDay;
    int bought = 0;
    int refreshes = 0;
    // Earned in today's fights, for the daily awards; the prestige board goes by the role's own
    // total.
    int prestige = 0;
    // Ids of rivals already beaten, who cannot be fought again until a refresh clears the list.
    std::vector<int> beaten;
    std::vector<int> awardsClaimed;
    std::vector<Board> worshipped;

    void fields(Fields& f) {
        f("challengesLeft", challengesLeft)("bought", bought)("refreshes", refreshes)("prestige", prestige);
        f("beaten", beaten)("awardsClaimed", awardsClaimed)("worshipped", worshipped);
    }
};

// A role's standing in the arena. The points carry over from week to week, while the day's part
// does not.
struct Arena {
    static constexpr auto kName = "arena";
    int points = 0;
    // The type last listed, and who was dealt for it.
    ArenaType type = ArenaType::Normal;
    // Role ids. Kept so that a fight can be checked against what was dealt, and so that listing
    // again shows the same rivals.
    std::vector<int> offered;
    int lastWeeksRank = 0;  // 0 for a player who has not fought
    bool weekClaimed = false;
    ArenaDay day;

    void fields(Fields& f) {
        f("points", points)("type", type)("offered", offered);
        f("lastWeeksRank", lastWeeksRank)("weekClaimed", weekClaimed)("day", day);
    }
};

struct Award {
    int id;
    std::string_view name;
    int mark;  // the day's prestige needed, or the lowest rank that gets it
    std::vector<Item> items;
};

// Best first, with rising marks, since the first award whose mark covers the rank is the one
// given. The ids must stay below those of the daily awards, as previewAward tells the two lists
// apart by them.
const std::vector<Award> kWeeklyAwards = {
    {1, "Champion", 1, {Item::premium(500), Item::prestige(500), Item::goods(3621)}},
    {2, "Top 3", 3, {Item::premium(300), Item::prestige(300)}},
    {3, "Top 10", 10, {Item::premium(100), Item::prestige(150)}},
    {4, "Contender", 100, {Item::coins(20000), Item::prestige(50)}},
};
// In order of rising marks: the last one is the full length of the progress bar.
const std::vector<Award> kDailyAwards = {
    {11, "First blood", 20, {Item::coins(3000)}},
    {12, "Warmed up", 40, {Item::goods(2003, 2)}},
    {13, "On a roll", 60, {Item::premium(20)}},
    {14, "Unstoppable", 80, {Item::goods(3101), Item::coins(8000)}},
};

template <class T>
bool holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

// The power is worked out from the team at each call, while the other two scores are read from the
// role.
int scoreOf(const Role& role, Board board) {
    return board == Board::Arena   ? role.state<Arena>().points
           : board == Board::Power ? teamPower(role)
                                   : role.prestigeEarned;
}

// Best first.
std::vector<const Role*> ranked(Board board) {
    std::vector<std::pair<int, int>> order;
    for (const auto& [id, role] : allRoles()) {
        // The score is negated so that an ascending sort puts the best first. Equal scores go to
        // the lower id: with 85 points each, role 3 stands before role 9.
        order.emplace_back(-scoreOf(role, board), id);
    }
    std::ranges::sort(order);
    std::vector<const Role*> roles;
    roles.reserve(order.size());
    for (const auto& [score, id] : order) {
        roles.push_back(findRole(id));
    }
    return roles;
}

// Counts from 1. It ranks all roles for the sake of one, so avoid calling it in a loop over roles.
int rankOf(const Role& role, Board board) {
    const auto roles = ranked(board);
    return static_cast<int>(std::ranges::find(roles, role.id, &Role::id) - roles.begin()) + 1;
}

// The players whose power is nearest to the type's share of this one's.
void deal(Role& role, ArenaType type) {
    // Divides before it multiplies, which rounds the power down to whole hundreds: 1234 gives 12,
    // so the wanted power is 600, 1080 or 1680.
    const int wanted = teamPower(role) / 100 * (type == ArenaType::Easy ? 50 : type == ArenaType::Normal ? 90 : 140);
    std::vector<std::pair<int, int>> byDistance;
    for (const auto& [id, other] : allRoles()) {
        if (id != role.id) {
            byDistance.emplace_back(std::abs(teamPower(other) - wanted), id);
        }
    }
    std::ranges::sort(byDistance);
    Arena& arena = role.state<Arena>();
    arena.type = type;
    arena.offered.clear();
    // With fewer than six other roles all of them are dealt, and with none the offer stays empty.
    for (const auto& [distance, id] : std::span(byDistance).first(std::min(kChallengers, byDistance.size()))) {
        arena.offered.push_back(id);
    }
    // Otherwise the rivals would stand in order of how near their power is.
    shuffle(arena.offered);
}

// Sends the stored offer without dealing. The price of the next refresh is 0 until the day's first
// has been used, then 10.
void sendChallengers(Call& call) {
    const Arena& arena = call.role().state<Arena>();
    CPackage& out = call.reply(Reply::ArenaChallengers).u16(rankOf(call.role(), Board::Arena)).u32(arena.points);
    out.u8(arena.day.challengesLeft).u8(0).u16(arena.day.refreshes > 0 ? kRefreshCost : 0);
    for (const int id : arena.offered) {
        // A rival who can no longer be found is left out of the list.
        if (const Role* rival = findRole(id)) {
            out.u16(rival->level).u32(id).u32(teamPower(*rival)).u8(rival->figure).text(rival->name, kNameWidth);
            // 1 while the rival can still be challenged, 0 once beaten.
            out.u8(!holds(arena.day.beaten, id));
        }
    }
    // A 0 where the next rival's level would be closes the list.
    out.u16(0);
}

// Refuses a role that has not opened the arena. A type out of range becomes the nearest one: 0 is
// read as Easy, 9 as Hard.
ArenaType readType(Call& call) {
    requireOpen(call.role(), kArenaFunction);
    return std::clamp(call.in.read<ArenaType>(), ArenaType::Easy, ArenaType::Hard);
}

// Deals only when the type changes or nothing is on offer, so asking again for the same type does
// not bring new rivals. The reply is written from the state that deal has just updated.
void listChallengers(Call& call) {
    const Arena& arena = call.role().state<Arena>();
    if (const ArenaType type = readType(call); type != arena.type || arena.offered.empty()) {
        deal(call.role(), type);
    }
    sendChallengers(call);
}

void refresh(Call& call) {
    ArenaDay& day = call.role().state<Arena>().day;
    // The count is raised after it is compared, so the day's first refresh finds 0 and is free,
    // and the second finds 1 and costs 10.
    spendPremium(call.role(), day.refreshes++ > 0 ? kRefreshCost : 0);
    // Rivals beaten before may be dealt again, and can then be fought anew.
    day.beaten.clear();
    deal(call.role(), readType(call));
    sendChallengers(call);
}

// As the arena's screen announces.
Spoils settle(Role& role, int rivalId, bool won) {
    // By type from Easy to Hard: losing to a harder rival earns more prestige and costs fewer
    // points.
    constexpr int kDefeatPrestige[] = {2, 4, 5};
    constexpr int kDefeatPoints[] = {4, 3, 2};
    Arena& arena = role.state<Arena>();
    const int type = std::clamp(static_cast<int>(arena.type), 1, 3) - 1;
    const int prestige = won ? 20 : kDefeatPrestige[type];
    // A loss takes no more points than the role has, so they never fall below 0: with 2 points, a
    // defeat on Easy costs 2 and not 4.
    const int points = won ? 5 : std::min(arena.points, kDefeatPoints[type]);
    arena.points += won ? points : -points;
    // Prestige is counted twice on purpose: here for the day's awards, and through earn for the
    // role itself.
    arena.day.prestige += prestige;
    earn(role, ItemKind::Prestige, prestige);
    // Only a win closes the rival off; after a defeat the same one can be challenged again.
    if (won) {
        arena.day.beaten.push_back(rivalId);
    }
    announce(role, {EventKind::ArenaFought, won});
    std::vector<Item> boxes{Item::goods(2002), Item::goods(1016), Item::goods(3107)};
    shuffle(boxes);
    // The first box after the shuffle is given and the other two are only reported as not picked.
    // The points are a size without a sign, after a defeat too.
    return {
        .coins = 100 * role.level, .exp = 40, .items = {boxes[0]}, .unpicked = {boxes[1], boxes[2]}, .points = points};
}

void challenge(Call& call) {
    const int rivalId = static_cast<int>(call.in.u32());
    Role& role = call.role();
    Arena& arena = role.state<Arena>();
    // The id comes from the client, so it must be one that was dealt, not yet beaten, and still a
    // role that exists; the team is built from it below.
    require(holds(arena.offered, rivalId) && !holds(arena.day.beaten, rivalId) && findRole(rivalId),
            "That player cannot be challenged.");
    // The challenge is used up before the fight, whichever way it ends.
    require(arena.day.challengesLeft-- > 0, "No challenges are left today.");
    spendEnergy(role, 1);
    startFight(
        call,
        {.type = FightType::Arena, .scene = kArenaScene, .own = teamOf(role), .enemy = teamOf(*findRole(rivalId))},
        [rivalId](Role& player, const FightReport& report) { return settle(player, rivalId, report.won); });
}

// Sends how many were bought today and how many still can be: after 2, that is 2 and 3.
void offerChallenges(Call& call) {
    const int bought = call.role().state<Arena>().day.bought;
    call.reply(Reply::ArenaChallengeOffer).u16(bought).u16(kPurchasesPerDay - bought);
}

void buyChallenges(Call& call) {
    const int count = call.in.u16();
    ArenaDay& day = call.role().state<Arena>().day;
    // The limit is on the day's total: after 3 bought, 2 more are allowed and 3 are not.
    require(count > 0 && day.bought + count <= kPurchasesPerDay, "You cannot buy that many.");
    // The price depends on how many were bought before, so it has to be worked out before the
    // count goes up.
    spendPremium(call.role(), challengePrice(day.bought, count));
    day.bought += count;
    day.challengesLeft += count;
    call.reply(Reply::ArenaChallengesBought).u8(day.challengesLeft).u32(call.role().premium);
}

// Claimed is tested first, since the prestige still reaches the mark after the award has been
// taken.
RewardState stateOf(const ArenaDay& day, const Award& award) {
    return holds(day.awardsClaimed, award.id) ? RewardState::Claimed
           : day.prestige >= award.mark       ? RewardState::Claimable
                                              : RewardState::NotEarned;
}

void listDailyAwards(Call& call) {
    const ArenaDay& day = call.role().state<Arena>().day;
    CPackage& out = call.reply(Reply::ArenaDailyAwards).u32(day.prestige);
    // Percent of the last award's mark: 60 of 80 gives 75. Prestige can pass that mark, hence the
    // limit of 100.
    out.u8(std::min(100, 100 * day.prestige / kDailyAwards.back().mark));
    for (const Award& award : kDailyAwards) {
        out.u16(award.id).text(award.name, kNameWidth).u8(stateOf(day, award)).u32(award.mark);
    }
    out.u16(0);
}

void claimDailyAward(Call& call) {
    ArenaDay& day = call.role().state<Arena>().day;
    const auto award = std::ranges::find(kDailyAwards, call.in.u16(), &Award::id);
    // The test for the end must come first, as an unknown id leaves nothing to look at.
    require(award != kDailyAwards.end() && stateOf(day, *award) == RewardState::Claimable, "That award is not ready.");
    day.awardsClaimed.push_back(award->id);
    reward(call, GainSource::Plain, award->items);
}

// Null when last week's rank earned nothing.
const Award* weeklyAwardOf(const Arena& arena) {
    // Takes the first award whose mark is not below the rank: rank 2 gets Top 3, rank 7 gets Top
    // 10, rank 101 gets none.
    const auto award =
        std::ranges::find_if(kWeeklyAwards, [&](const Award& a) { return arena.lastWeeksRank <= a.mark; });
    // Rank 0 would fit the first award's mark, so it is ruled out here. The pointer leads into the
    // constant list and stays valid.
    return arena.lastWeeksRank > 0 && award != kWeeklyAwards.end() ? &*award : nullptr;
}

void listWeeklyAwards(Call& call) {
    const Arena& arena = call.role().state<Arena>();
    const RewardState state = !weeklyAwardOf(arena) ? RewardState::NotEarned
                              : arena.weekClaimed   ? RewardState::Claimed
                                                    : RewardState::Claimable;
    // The first rank is today's, the later one is last week's, which alone decides the award.
    CPackage& out = call.reply(Reply::ArenaWeeklyAwards).u32(rankOf(call.role(), Board::Arena));
    out.u8(state).u32(arena.lastWeeksRank).u32(0);
    for (int above = 0; const Award& award : kWeeklyAwards) {
        // The pictures run against the ids: award 1 has picture 4, award 4 has picture 1.
        const int boxPicture = 5 - award.id;
        out.u16(award.id)
            .text(award.name, kNameWidth)
            .u8(boxPicture)
            .u32(std::exchange(above, award.mark))
            .u32(award.mark);
    }
    out.u16(0);
}

void claimWeeklyAward(Call& call) {
    Arena& arena = call.role().state<Arena>();
    // Tests and marks in one step. The award is looked for first, so a week without one is not
    // marked as claimed.
    require(weeklyAwardOf(arena) && !std::exchange(arena.weekClaimed, true), "There is no award to claim.");
    reward(call, GainSource::Plain, weeklyAwardOf(arena)->items);
}

void previewAward(Call& call) {
    const int id = call.in.u16();
    // Ids below 11 are looked up among the weekly awards, the rest among the daily ones. One that
    // falls between, such as 7, is found in neither and refused.
    const auto& awards = id < kDailyAwards.front().id ? kWeeklyAwards : kDailyAwards;
    const auto award = std::ranges::find(awards, id, &Award::id);
    require(award != awards.end(), "There is no such award.");
    CPackage& out = call.reply(Reply::ArenaAwardPreview);
    for (const Item& item : award->items) {
        out.u8(item.kind).u16(item.id).u32(item.count);
    }
    out.u8(0);
}

void sendBoard(Call& call, Board board, Reply reply) {
    const Role& role = call.role();
    const auto roles = ranked(board);
    // The list holds every role, the caller's included, so there is a first one.
    const Role& leader = *roles.front();
    // The level is sent as 0 when the caller leads the board.
    CPackage& out =
        call.reply(reply).u16(leader.id == role.id ? 0 : leader.level).u8(leader.figure).u8(leader.vipLevel);
    // The caller's rank is sent even when it lies beyond the rows listed below.
    out.text(leader.name, kNameWidth).u32(rankOf(role, board)).u8(holds(role.state<Arena>().day.worshipped, board));
    for (std::size_t row = 0; row < std::min(roles.size(), kBoardRows); ++row) {
        // Rows count from 1, so the 0 after the last one cannot be taken for a row.
        out.u8(row + 1).text(roles[row]->name, kNameWidth).u32(scoreOf(*roles[row], board));
    }
    out.u8(0);
}

// Once a day for each board, which startDay allows again by clearing the list. The reply carries
// the stamina after the gift, not the amount added.
void worship(Call& call) {
    constexpr int kStamina = 5;
    const Board board = std::clamp(call.in.read<Board>(), Board::Arena, Board::Prestige);
    Role& role = call.role();
    auto& worshipped = role.state<Arena>().day.worshipped;
    require(!holds(worshipped, board), "You have already paid your respects today.");
    worshipped.push_back(board);
    addStamina(role, kStamina);
    announce(role, {EventKind::Worshipped});
    call.reply(Reply::Vitality).u8(GoodsKind::Stamina).u8(role.stamina);
}

void startDay(Role& role) {
    constexpr int kWeek = 7;
    Arena& arena = role.state<Arena>();
    arena.day = {};
    // Relies on role.day still being the last day the role started. Going from day 13 to 14
    // changes the quotient from 1 to 2 and begins a week; from 14 to 15 it does not.
    if (role.day / kWeek != today() / kWeek) {
        // The rank is taken when this role starts its day, from the points as they then stand. It
        // replaces the older rank, so an award left unclaimed is lost.
        arena.lastWeeksRank = arena.points > 0 ? rankOf(role, Board::Arena) : 0;
        arena.weekClaimed = false;
    }
}

const Feature kArena([](Registry& on) {
    on.request(Request::ArenaChallengers, "u8", listChallengers);
    on.request(Request::RefreshChallengers, "u8", refresh);
    on.request(Request::ArenaFight, "u32", challenge);
    on.request(Request::ArenaChallengeOffer, "", offerChallenges);
    on.request(Request::BuyArenaChallenges, "u16", buyChallenges);

    on.request(Request::ArenaDailyAwards, "", listDailyAwards);
    on.request(Request::ClaimArenaDailyAward, "u16", claimDailyAward);
    on.request(Request::ArenaWeeklyAwards, "", listWeeklyAwards);
    on.request(Request::ClaimArenaWeeklyAward, "", claimWeeklyAward);
    on.request(Request::ArenaAwardPreview, "u16", previewAward);

    on.request(Request::ArenaRanking, "", [](Call& call) { sendBoard(call, Board::Arena, Reply::ArenaRanking); });
    on.request(Request::PowerRanking, "", [](Call& call) { sendBoard(call, Board::Power, Reply::PowerRanking); });
    on.request(Request::PrestigeRanking, "",
               [](Call& call) { sendBoard(call, Board::Prestige, Reply::PrestigeRanking); });
    on.request(Request::Worship, "u8", worship);

    on.newDay(startDay);
    // Puts these roles on the board without a fight: level 20 gives 60 points.
    on.invented([](Role& role) { role.state<Arena>().points = 3 * role.level; });
    // Rank 7 with the week unclaimed leaves the Top 10 award ready to collect.
    on.veteran([](Role& role) { role.state<Arena>() = {.points = 85, .lastWeeksRank = 7}; });
});

}  // namespace
}  // namespace tavik::server
