// The story's road: areas, their stages and awards, and the tasks that lead along it.

#include "server/Feature.h"
#include "server/services/StageFights.h"
#include "stages/StageRules.h"
#include "tables/MapTaskXML.h"
#include "tables/WorldConfig.h"
#include "tables/XmlRow.h"

namespace tavik::server {
namespace {

// Keeps each player's way through the areas: stars and tries by stage, awards claimed, and the map
// task in hand. A challenge checks that the stage is open, charges for it and starts the fight; on
// a victory the callback calls win, which stores the stars and, if that clears the area, unlocks
// what follows. For a common area this only sets nextArea, and openArea later turns it into
// openedArea. Progress, awards and finished tasks are worked out from the stars when they are
// asked for.
constexpr int kAllPassed = 255;
constexpr int kFirstEliteTwin = 2002;
constexpr int kLastArea = 1004;
// By the area's place in the world.
constexpr std::array kPassAwards{3601, 3701, 3621, 3602, 3622};
constexpr std::array kStarAwards{3101, 3621, 3702, 3622, 3702};

struct Road {
    static constexpr auto kName = "road";
    // By stage id. A stage that has been won has stars, and only wins count as tries.
    std::map<int, int> stars;
    std::map<int, int> tries;
    // The areas whose awards were claimed.
    std::set<int> passAwards;
    std::set<int> starAwards;
    // The map task in hand (0 after the last), and whether the player has seen it.
    int task = 1;
    bool taskTold = false;
    // The next stage list comes with the client's own offer of the next area, which a task must not cover.
    bool bossBeaten = false;

    void fields(Fields& f) {
        f("stars", stars)("tries", tries)("passAwards", passAwards)("starAwards", starAwards);
        f("task", task)("taskTold", taskTold)("bossBeaten", bossBeaten);
    }
};

int stageId(int area, int position) {
    return area * kStageIdsPerArea + position;
}

// Looks with find, since indexing the map would add an entry, which a const map does not allow. A
// stage without an entry counts as 0.
int countOf(const std::map<int, int>& byStage, int stage) {
    const auto found = byStage.find(stage);
    return found == byStage.end() ? 0 : found->second;
}

// The position of the furthest stage won.
int stagesPassed(const Road& road, int area) {
    // Walks back from the last stage to the first one with stars, so gaps do not matter: wins at
    // 1, 2 and 4 give 4.
    int position = stageCount(area);
    while (position > 0 && countOf(road.stars, stageId(area, position)) == 0) {
        --position;
    }
    return position;
}

// Winning the last stage is enough. An area without stages would pass as well, which is one reason
// why requireReached turns those away.
bool isCleared(const Road& road, int area) {
    return stagesPassed(road, area) == stageCount(area);
}

int starsEarned(const Road& road, int area) {
    int total = 0;
    for (int position = 1; position <= stageCount(area); ++position) {
        total += countOf(road.stars, stageId(area, position));
    }
    return total;
}

int starsNeeded(int area) {
    return kMaxStageStars * stageCount(area);
}

// An elite area shares the entry of its common twin; claimAward makes the difference by giving two
// of the item.
int awardOf(const std::array<int, 5>& awards, int area) {
    return awards.at(commonTwinOf(area) - kFirstCommonArea);
}

int requireReached(const Role& role, std::uint32_t wireArea) {
    require(wireArea >= kFirstCommonArea && wireArea <= kLastEliteArea, "There is no such area.");
    const int area = static_cast<int>(wireArea);
    // An elite area needs two things: its common twin must be opened, and the player's elite
    // progress must reach it.
    require(commonTwinOf(area) <= role.openedArea && (!isEliteArea(area) || area <= role.eliteArea),
            "That area is not open yet.");
    // An id inside the range can still belong to no area, and having no stages gives it away.
    require(stageCount(area) > 0, "There is no such area.");
    return area;
}

bool isTaskFinished(const Road& road, const MAPTASKXML& task) {
    return countOf(road.stars, task.gameid) > 0;
}

// A task is shown once when it is new, and with every stage list while its reward waits.
void tellTask(Call& call) {
    Road& road = call.role().state<Road>();
    const MAPTASKXML* task = CMapTaskXML::Get()->Find(road.task);
    // The exchange stands first so that each stage list uses up the flag, whatever the other tests
    // say. Further back it could stay set and silence a later list for no reason.
    if (std::exchange(road.bossBeaten, false) || !task || call.role().tutorialStep != 0 ||
        areaOfStage(task->gameid) > call.role().openedArea) {
        return;
    }
    const bool finished = isTaskFinished(road, *task);
    // The exchange marks the task as told even when it is finished, so an unfinished one is not
    // repeated with the next list.
    if (!std::exchange(road.taskTold, true) || finished) {
        call.reply(Reply::MapTask).u16(task->id).u8(finished);
    }
}

void claimTask(Call& call) {
    Road& road = call.role().state<Road>();
    const MAPTASKXML* task = CMapTaskXML::Get()->Find(call.in.u16());
    // Only the task in hand can be claimed. As the next line moves on to its successor, a repeated
    // request for the same id is refused.
    require(task && task->id == road.task && isTaskFinished(road, *task), "That task is not finished.");
    road.task = task->nextid;
    road.taskTold = false;
    std::vector<Item> items;
    for (const TASKAWARD& award : task->rewards) {
        items.push_back({static_cast<ItemKind>(award.goodstype), award.goodsid, award.amount});
    }
    reward(call, GainSource::Plain, items);
}

void listStages(Call& call) {
    const int area = requireReached(call.role(), call.in.u32());
    const Road& road = call.role().state<Road>();
    CPackage& out = call.reply(Reply::StageList);
    for (int position = 1; position <= stageCount(area); ++position) {
        const int stage = stageId(area, position);
        out.u32(stage).u8(countOf(road.tries, stage)).u8(countOf(road.stars, stage));
    }
    // A cleared area sends 255 in place of its count: 5 of 7 stages passed is sent as 5, but 7 of
    // 7 as 255.
    out.u32(0).u8(isCleared(road, area) ? kAllPassed : stagesPassed(road, area)).u32(sceneOf(area));
    out.u8(ItemKind::Goods).u16(awardOf(kPassAwards, area)).u8(road.passAwards.contains(area));
    out.u8(ItemKind::Goods).u16(awardOf(kStarAwards, area)).u8(starsEarned(road, area)).u8(starsNeeded(area));
    out.u8(road.starAwards.contains(area)).u32(area);
    // Comes last because it may open a reply of its own, and the stage list has to be complete by
    // then.
    tellTask(call);
}

void claimAward(Call& call, int area, bool earned, std::set<int>& claimed, int goodsId) {
    require(earned, "That award has not been earned yet.");
    // The insert tests and marks in one step: its second value is false if the area was in the set
    // already.
    require(claimed.insert(area).second, "That award has been claimed.");
    reward(call, GainSource::StageAward, {Item::goods(goodsId, isEliteArea(area) ? 2 : 1)});
}

void claimPassAward(Call& call) {
    const int area = requireReached(call.role(), call.in.u32());
    Road& road = call.role().state<Road>();
    claimAward(call, area, isCleared(road, area), road.passAwards, awardOf(kPassAwards, area));
}

void claimStarAward(Call& call) {
    const int area = requireReached(call.role(), call.in.u32());
    Road& road = call.role().state<Road>();
    claimAward(call, area, starsEarned(road, area) == starsNeeded(area), road.starAwards, awardOf(kStarAwards, area));
}

void openArea(Call& call) {
    Role& role = call.role();
    const int area = static_cast<int>(call.in.u32());
    if (area == kLastArea && isCleared(role.state<Road>(), area)) {
        // Beyond the story's end lie the elite areas.
        call.reply(Reply::AreaEntered).u32(role.eliteArea);
        return;
    }
    // A nextArea of 0 means that nothing is waiting, so an area of 0 in the request must not be
    // allowed to match it.
    require(area != 0 && area == role.nextArea, "That area is not open yet.");
    require(role.level >= CWorldConfig::Get()->Find(area)->level, "Your level is too low.");
    // Moves the waiting area over and empties nextArea at once, so the same area cannot be opened
    // a second time.
    role.openedArea = std::exchange(role.nextArea, 0);
    announce(role, {EventKind::AreaOpened, area});
    call.reply(Reply::AreaOpened).u32(area);
}

// The last area reports itself: only a reported area makes the client take a map as cleared and tell its ending.
int unlockAfter(Role& role, int area) {
    // Clearing 1002 leads to 1003, while 1004 leads back to itself. Going by the common twin makes
    // the same hold for the last elite area.
    const int next = commonTwinOf(area) == kLastArea ? area : area + 1;
    if (isEliteArea(area)) {
        return role.eliteArea = std::max(role.eliteArea, next);
    }
    role.state<Road>().bossBeaten = true;
    // Does nothing when the following area is already open, nor for the last area, whose next is
    // itself.
    if (next > role.openedArea) {
        role.nextArea = next;
    }
    return next;
}

Spoils win(Role& role, int stage, int stars) {
    Road& road = role.state<Road>();
    const int area = areaOfStage(stage);
    // Must be read before the stars are stored, because only the change from not cleared to
    // cleared unlocks anything; winning the last stage again does not.
    const bool wasCleared = isCleared(road, area);
    // The best result stays: 3 stars followed by a win with 1 remain 3.
    road.stars[stage] = std::max(road.stars[stage], stars);
    ++road.tries[stage];
    announce(role, {isEliteArea(area) ? EventKind::EliteStageWon : EventKind::StageWon, stage});
    Spoils spoils = stageSpoils(stage);
    if (!wasCleared && isCleared(road, area)) {
        spoils.openedArea = unlockAfter(role, area);
    }
    return spoils;
}

void challenge(Call& call) {
    Role& role = call.role();
    const int stage = static_cast<int>(call.in.u32());
    const TOLLCONFIG& row = stageRow(stage);
    const int area = requireReached(role, areaOfStage(stage));
    const Road& road = role.state<Road>();
    // The tutorial moves on as a fight starts, so it can be ahead of the wins.
    require(role.tutorialStep != 0 || positionOfStage(stage) <= stagesPassed(road, area) + 1,
            "That stage is not open yet.");
    // The price depends on today's wins at this stage, since tries grows in win and is emptied on
    // a new day. A lost fight does not raise it.
    if (const std::int64_t price = priceOfTry(countOf(road.tries, stage), row.dailyLimit); price > 0) {
        spendPremium(role, price);
    }
    spendStamina(role, wholeNumber(row.staminaCost));
    // The callback carries only the stage id and gets the role handed in when the fight is over. A
    // defeat returns empty spoils and leaves stars and tries as they were.
    startFight(call, stageFight(role, stage), [stage](Role& fighter, const FightReport& report) {
        return report.won ? win(fighter, stage, report.stars) : Spoils{};
    });
}

void travelAsVeteran(Role& role) {
    constexpr int kLastTask = 10;
    Road& road = role.state<Road>();
    for (const auto& [area, passed] :
         {std::pair{1000, 5}, {1001, 5}, {1002, 7}, {1003, 7}, {1004, 4}, {2002, 7}, {2003, 2}}) {
        for (int position = 1; position <= passed; ++position) {
            // Stars are written directly, without win, so nothing is unlocked on the way and the
            // areas are set by hand below. From area 1002 on they vary: position 1 is one short of
            // the maximum, 2 is two short, 3 has them all.
            road.stars[stageId(area, position)] = area <= 1001 ? kMaxStageStars : kMaxStageStars - position % 3;
        }
    }
    role.openedArea = kLastArea;
    role.eliteArea = kFirstEliteTwin + 1;
    road.task = kLastTask;
    // Keeps tellTask from showing this task as new; it would still appear if its stage were won.
    road.taskTold = true;
}

const Feature kStages([](Registry& on) {
    on.request(Request::StageList, "u32", listStages);
    on.request(Request::StageFight, "u32", challenge);
    on.request(Request::ClaimPassAward, "u32", claimPassAward);
    on.request(Request::ClaimStarAward, "u32", claimStarAward);
    on.request(Request::OpenArea, "u32", openArea);
    on.request(Request::ClaimMapTask, "u16", claimTask);
    // The first elite area is set from the start, but requireReached keeps it shut until its
    // common twin is opened.
    on.newRole([](Role& role) { role.eliteArea = kFirstEliteTwin; });
    on.veteran(travelAsVeteran);
    on.newDay([](Role& role) { role.state<Road>().tries.clear(); });
});

}  // namespace
}  // namespace tavik::server
