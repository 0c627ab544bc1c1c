// The reward panel: gifts for levels, for days played, and for the server's first players.
#include "data/RewardData.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Lists the gifts of the reward panel and lets a player claim each of them once. A fixed table
// holds what every gift needs and contains, and stateOf weighs that against the role's level or
// days played and its earlier claims. The list, the claim and the badge all ask stateOf, so they
// agree on what is ready. The request for a list carries one of these enum values as its number.
enum class List : std::uint8_t { Level = 1, Login, NewServer };

struct Gift {
    int id;
    List list;
    std::string_view name;
    int needed;  // a level, or days played
    std::vector<Item> items;
};

// The ids are saved in claimedOn, so they must stay unique and keep their meaning: a gift with a
// changed id would count as unclaimed again.
const std::vector<Gift> kGifts = {
    {101, List::Level, "Level 5", 5, {Item::coins(5000), Item::goods(2002, 3), Item::goods(3101)}},
    {102, List::Level, "Level 10", 10, {Item::premium(100), Item::goods(2003, 3), Item::equip(2301)}},
    {103,
     List::Level,
     "Level 20",
     20,
     {Item::premium(200), Item::goods(3702), Item::goods(2004, 5), Item::coins(40000)}},
    {104, List::Level, "Level 35", 35, {Item::premium(400), Item::equip(3401), Item::goods(2005, 3)}},
    {105, List::Level, "Level 50", 50, {Item::premium(800), Item::equip(1401), Item::card(1244)}},
    {201, List::Login, "Day 1", 1, {Item::coins(3000), Item::goods(3701, 2)}},
    {202, List::Login, "Day 2", 2, {Item::premium(50), Item::goods(3101, 2)}},
    {203, List::Login, "Day 3", 3, {Item::goods(2004, 2), Item::goods(3621)}},
    {204, List::Login, "Day 7", 7, {Item::premium(300), Item::card(2223)}},
    {301, List::NewServer, "Welcome!", 1, {Item::premium(88), Item::goods(3101, 3), Item::goods(3107, 5)}},
    {302, List::NewServer, "Level 15", 15, {Item::premium(188), Item::goods(3108, 3), Item::prestige(200)}},
};

struct Rewards {
    static constexpr auto kName = "rewards";
    // Starts at 1 because the first day counts, which makes the gift for day 1 claimable at once.
    int daysPlayed = 1;
    std::map<int, int> claimedOn;  // the day, by gift

    void fields(Fields& f) { f("daysPlayed", daysPlayed)("claimedOn", claimedOn); }
};

RewardState stateOf(const Role& role, const Gift& gift) {
    const Rewards& rewards = role.state<Rewards>();
    if (rewards.claimedOn.contains(gift.id)) {
        return RewardState::Claimed;
    }
    // Only the login list goes by days; the new-server gifts go by level, as the level gifts do.
    // At level 12 gift 102 is claimable and 103 is not.
    const int reached = gift.list == List::Login ? rewards.daysPlayed : role.level;
    return reached >= gift.needed ? RewardState::Claimable : RewardState::NotEarned;
}

// Each list fits one page, since the client would ask for a second page of the first list.
void listGifts(Call& call) {
    const auto list = call.in.read<List>();
    CPackage& out = call.reply(Reply::RewardList);
    for (const Gift& gift : kGifts) {
        if (gift.list == list) {
            out.u16(gift.id).u8(stateOf(call.role(), gift)).text(gift.name, kNameWidth);
            for (const Item& item : gift.items) {
                out.u8(item.kind).u16(item.id).u32(item.count);
            }
            // An item kind of 0 ends the items of this gift, and a gift id of 0 further down ends
            // the whole list.
            out.u8(0);
        }
    }
    out.u16(0).u8(0);
}

void claim(Call& call) {
    const auto gift = std::ranges::find(kGifts, call.in.u16(), &Gift::id);
    // The search result is tested first, since stateOf must not be given the end of the table.
    // Claimable covers both rules: earned, and not claimed before.
    require(gift != kGifts.end() && stateOf(call.role(), *gift) == RewardState::Claimable, "That reward is not ready.");
    // It is the presence of the entry that blocks a second claim; stateOf does not look at the day
    // stored in it.
    call.role().state<Rewards>().claimedOn[gift->id] = today();
    reward(call, GainSource::Plain, gift->items);
}

void showBadge(const Role& role, Summary& summary) {
    const auto hasNews = [&](List list) {
        return std::ranges::any_of(kGifts, [&](const Gift& gift) {
            return gift.list == list && stateOf(role, gift) == RewardState::Claimable;
        });
    };
    // Packs three yes-or-no answers into decimal digits: level gifts in the hundreds, login gifts
    // in the tens, new-server gifts in the ones. Gifts waiting in the first and last list give
    // 101.
    summary.badge(Badge::Rewards) = 100 * hasNews(List::Level) + 10 * hasNews(List::Login) + hasNews(List::NewServer);
}

const Feature kRewards([](Registry& on) {
    on.request(Request::RewardList, "u8", listGifts);
    on.request(Request::ClaimReward, "u16", claim);
    on.summary(showBadge);
    on.newDay([](Role& role) { ++role.state<Rewards>().daysPlayed; });
});

}  // namespace
}  // namespace tavik::server
