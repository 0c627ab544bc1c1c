// The tower: a climb goes on, floor by floor, until a fight is lost.

#include <algorithm>

#include "server/Feature.h"
#include "server/services/Fights.h"
#include "stages/StageRules.h"

namespace tavik::server {
namespace {

constexpr int kTowerFunction = 2007;
constexpr int kEntriesPerDay = 3;
constexpr int kFloorsPerOffer = 2;
constexpr int kFloorsPerAward = 4;
constexpr int kOpponents = 3;
// No dialogue may have this id, or the client could tell it before the fight.
constexpr std::uint32_t kTowerFightId = 900000;
constexpr int kTowerScene = 20;
// The position matters as well as the value: offeredStat turns it into a stat, and winFloor weighs
// the stars against the cost of the first entry before it makes an offer.
constexpr std::array kBuffPercents{3, 8, 15};

// A climb starts with a free offer, winFloor makes the paid ones, and buyBuff uses either up.
enum class Offer { None, Paid, Free };

struct Climb {
    // The floor to be fought, or 0 between climbs.
    int floor = 0;
    // The stars still to be spent. buyBuff lowers them, while starsWon keeps the full sum for the
    // record.
    int stars = 0;
    int starsWon = 0;
    Values bonuses;
    Offer offer = Offer::None;
    // Set anew at each win, so an award waits until it is taken, the next floor is won or the
    // climb is lost.
    bool awardDue = false;

    void fields(Fields& f) {
        f("floor", floor)("stars", stars)("starsWon", starsWon)("bonuses", bonuses)("offer", offer)("awardDue",
                                                                                                    awardDue);
    }
};

struct Tower {
    static constexpr auto kName = "tower";
    Climb climb;
    int entriesUsed = 0;
    int climbs = 0;
    int bestFloor = 0;
    int bestStars = 0;

    void fields(Fields& f) {
        f("climb", climb)("entriesUsed", entriesUsed)("climbs", climbs)("bestFloor", bestFloor)("bestStars", bestStars);
    }
};

// An opponent's code, 1 to 3, is both its strength and what multiplies the stars of a win.
Foes foesOf(int floor, int code) {
    // For floor 7 and code 2 the area is (7 - 1) % 5 = 1, so the leader is 7102, with a count of 4
    // and level 5 + 14 + 4 = 23, unless the cap is lower.
    constexpr int kFirstMonster = 7000;
    constexpr int kMonsterAreas = 5;
    return {.leader = kFirstMonster + (floor - 1) % kMonsterAreas * 100 + code,
            .level = std::min(5 + 2 * floor + 2 * code, kMaxPlayerLevel),
            .count = 2 + code,
            .boss = code == kOpponents};
}

// The three offers raise different values, which turn with the floor.
Stat offeredStat(const Climb& climb, int index) {
    // On floor 7 the indexes 0, 1 and 2 give the stats numbered 2, 3 and 1.
    return static_cast<Stat>((climb.floor + index) % 3 + 1);
}

Climb& requireClimb(Call& call) {
    Climb& climb = call.role().state<Tower>().climb;
    require(climb.floor > 0, "Enter the tower first.");
    return climb;
}

void writeBonuses(CPackage& out, const Climb& climb) {
    out.u16(climb.bonuses.attack).u16(climb.bonuses.defence).u16(climb.bonuses.life);
}

void showEntrance(Call& call) {
    const Tower& tower = call.role().state<Tower>();
    CPackage& out = call.reply(Reply::Tower).u16(tower.climb.starsWon).u16(tower.bestStars).u16(tower.bestFloor);
    writeBonuses(out.u8(tower.entriesUsed).u8(kEntriesPerDay).u8(tower.climb.floor > 0), tower.climb);
}

void showFloor(Call& call) {
    const Tower& tower = call.role().state<Tower>();
    const Climb& climb = tower.climb;
    CPackage& out = call.reply(Reply::TowerFloor).u16(climb.stars).u16(climb.starsWon).u16(tower.bestFloor);
    // How many floors must be won before the one that brings an award: 3 on floor 5. On floors 4,
    // 8 and so on the inner difference is 4, which the outer remainder turns into 0.
    out.u8((kFloorsPerAward - climb.floor % kFloorsPerAward) % kFloorsPerAward).u16(climb.floor);
    for (int code = 1; code <= kOpponents; ++code) {
        const Foes foes = foesOf(climb.floor, code);
        out.u8(foes.level).u8(code).text(std::to_string(foes.leader) + ".png", kIconWidth);
    }
    // After an award the client asks for the floor again only if told to, and only then would it see the offer.
    const bool offered = climb.offer != Offer::None;
    // With both an award and an offer pending the flags are 1, 0, 1; with an offer alone 0, 1, 0;
    // with an award alone 0, 0, 1.
    out.u8(climb.awardDue && offered).u8(offered && !climb.awardDue).u8(climb.awardDue);
}

void enter(Call& call) {
    requireOpen(call.role(), kTowerFunction);
    Tower& tower = call.role().state<Tower>();
    // An entry is counted as a climb starts. Entering during a climb just shows its floor again,
    // and a new day does not end that climb.
    if (tower.climb.floor == 0) {
        require(tower.entriesUsed < kEntriesPerDay, "You have no entries left today.");
        ++tower.entriesUsed;
        ++tower.climbs;
        tower.climb.floor = 1;
        tower.climb.offer = Offer::Free;
    }
    showFloor(call);
}

void takeStep(Call& call) {
    constexpr int kAwardGoods = 2002;
    Climb& climb = requireClimb(call);
    if (call.in.read<TowerStep>() == TowerStep::Continue) {
        return showFloor(call);
    }
    // The flag is cleared as it is tested, so one award cannot be taken twice.
    require(std::exchange(climb.awardDue, false), "No award is due.");
    // The floor has already moved on past the one won: after floor 8 it is 9, and 9 / 4 = 2 gives
    // 4000 coins and two of the goods.
    const int awards = climb.floor / kFloorsPerAward;
    // A full pack must not bar the way up.
    const std::vector items{Item::coins(2000 * awards), Item::goods(kAwardGoods, awards)};
    replyGains(call, GainSource::Plain, grant(call.role(), items, WhenFull::Lose));
}

void showOffer(Call& call) {
    const Climb& climb = requireClimb(call);
    require(climb.offer != Offer::None, "Nothing is on offer.");
    CPackage& out = call.reply(Reply::TowerBuffOffer).u8(climb.offer == Offer::Free).u16(climb.stars);
    for (int index = 0; index < std::ssize(kBuffPercents); ++index) {
        out.u8(offeredStat(climb, index)).u16(kBuffPercents[index]);
    }
}

void buyBuff(Call& call) {
    Climb& climb = requireClimb(call);
    call.in.u8();  // whether it is free is not the client's to say
    const auto stat = static_cast<Stat>(call.in.u8());
    const int percent = call.in.u16();
    // A percentage that is not in the table gives index 3, its size, which the check below
    // refuses. The stat must match that index too, so the client cannot pair the highest
    // percentage with a stat of its choice.
    const int index = static_cast<int>(std::ranges::find(kBuffPercents, percent) - kBuffPercents.begin());
    require(climb.offer != Offer::None && index < std::ssize(kBuffPercents) && stat == offeredStat(climb, index),
            "That is not on offer.");
    // One offer allows one buff: the exchange uses it up and tells whether it was free.
    const int cost = std::exchange(climb.offer, Offer::None) == Offer::Free ? 0 : towerBuffCost(percent);
    require(climb.stars >= cost, "You have too few stars.");
    climb.stars -= cost;
    climb.bonuses[stat] += percent;
    writeBonuses(call.reply(Reply::TowerBuffBought), climb);
}

void winFloor(Role& role, int stars) {
    Tower& tower = role.state<Tower>();
    Climb& climb = tower.climb;
    // From here on, floor is the one just won and climb.floor the next to be fought.
    const int floor = climb.floor++;
    climb.stars += stars;
    climb.starsWon += stars;
    climb.awardDue = floor % kFloorsPerAward == 0;
    // This comes after the new stars are added, so they count towards the cost. Every award floor
    // is also a multiple of 2 and may bring both.
    const bool offered = floor % kFloorsPerOffer == 0 && climb.stars >= towerBuffCost(kBuffPercents.front());
    climb.offer = offered ? Offer::Paid : Offer::None;
    tower.bestFloor = std::max(tower.bestFloor, floor);
    tower.bestStars = std::max(tower.bestStars, climb.starsWon);
    announce(role, {EventKind::TowerFloorWon, floor});
}

void challenge(Call& call) {
    const Climb& climb = requireClimb(call);
    const int code = call.in.u8();
    require(code >= 1 && code <= kOpponents, "There is no such opponent.");
    FightSetup setup{FightType::Tower, kTowerFightId, kTowerScene, teamOf(call.role()),
                     teamOf(foesOf(climb.floor, code))};
    setup.own.raise(climb.bonuses);
    // The outcome works on the role it is handed and captures nothing but the code. A win with
    // code 3 and two stars brings 6. A loss puts the floor back to 0 and drops the stars and
    // bonuses with it.
    startFight(call, setup, [code](Role& role, const FightReport& report) {
        if (report.won) {
            winFloor(role, code * report.stars);
        } else {
            role.state<Tower>().climb = {};
        }
        return Spoils{};
    });
}

// The tabs divide the climbers by the size of their line-ups: up to four cards, five, and six.
int tabOf(const Role& role) {
    // A line-up of two cards still counts as tab 4, and one of five as tab 5.
    constexpr int kFirstTab = 4;
    return std::max(kFirstTab, static_cast<int>(std::ranges::count_if(role.places, &Place::card)));
}

void showRanking(Call& call) {
    constexpr std::size_t kRows = 20;
    constexpr int kLevelsPerQuality = 12;
    const int tab = call.in.u8();
    std::vector<const Role*> climbers;
    for (const auto& [id, role] : allRoles()) {
        if (tabOf(role) == tab && role.state<Tower>().bestFloor > 0) {
            climbers.push_back(&role);
        }
    }
    // The sort is stable, so climbers with equal stars keep the order of allRoles.
    std::ranges::stable_sort(climbers, std::greater(), [](const Role* role) { return role->state<Tower>().bestStars; });
    // The minimum keeps resize from padding a short list with null pointers.
    climbers.resize(std::min(climbers.size(), kRows));

    CPackage& out = call.reply(Reply::TowerRanking).u8(tab);
    int rank = 0;
    for (const Role* role : climbers) {
        const Tower& tower = role->state<Tower>();
        // Ranks start at 1, which leaves 0 free to end the list. The quality rises by one for
        // every 12 levels until it reaches gold.
        out.u8(++rank).u8(std::min(kQualityWhite + role->level / kLevelsPerQuality, kQualityGold));
        out.u32(role->id).u8(role->figure).text(role->name, kNameWidth).u16(role->level);
        out.u16(tower.bestFloor).u16(tower.bestStars).u16(tower.climbs);
    }
    out.u8(0);
}

void inventRecord(Role& role) {
    Tower& tower = role.state<Tower>();
    // Level 20 gives floor 7, 35 stars and 6 climbs.
    tower.bestFloor = 1 + role.level / 3;
    tower.bestStars = 5 * tower.bestFloor + role.level % 5;
    tower.climbs = 1 + role.level / 4;
}

const Feature kTower([](Registry& on) {
    on.request(Request::Tower, "", showEntrance);
    on.request(Request::EnterTower, "", enter);
    on.request(Request::ContinueTower, "u8", takeStep);
    on.request(Request::TowerBuffOffer, "", showOffer);
    on.request(Request::BuyTowerBuff, "u8 u8 u16", buyBuff);
    on.request(Request::TowerFight, "u8", challenge);
    on.request(Request::TowerRanking, "u8", showRanking);
    on.invented(inventRecord);
    on.veteran(inventRecord);
    on.newDay([](Role& role) { role.state<Tower>().entriesUsed = 0; });
});

}  // namespace
}  // namespace tavik::server
