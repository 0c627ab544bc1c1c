#include "server/services/StageFights.h"

#include "server/frame/Random.h"
#include "server/frame/Refusal.h"
#include "stages/StageRules.h"

namespace tavik::server {
namespace {

struct Area {
    int firstLevel;
    int bossLevel;
    int foes;  // one more from the third stage on
};

constexpr std::array<Area, 5> kAreas{{{1, 1, 2}, {3, 4, 3}, {7, 8, 3}, {13, 17, 4}, {18, 20, 5}}};
constexpr int kEliteExtraLevels = 8;
constexpr int kFirstScene = 10;
constexpr int kFirstEliteScene = 13;  // the first two areas have no elite twin
constexpr int kBossStones = 5;

int indexOf(std::uint32_t area) {
    return static_cast<int>(area % 1000);
}

Foes foesOf(std::uint32_t stageId) {
    const std::uint32_t areaId = stageId / 100;
    const Area& area = kAreas.at(indexOf(areaId));
    const TOLLCONFIG& stage = stageRow(stageId);
    const int before = static_cast<int>(stageId % 100) - 1;
    const int climb = (area.bossLevel - area.firstLevel) * before / std::max(1, stageCount(areaId) - 1);
    return {.leader = wholeNumber(stage.monsterPicture),
            .level = area.firstLevel + climb + (isEliteArea(areaId) ? kEliteExtraLevels : 0),
            .count = area.foes + (before >= 2 ? 1 : 0),
            .boss = stage.kind == StageKind::Boss};
}

}  // namespace

const TOLLCONFIG& stageRow(std::uint32_t stageId) {
    // The table keeps only the low bits of an id, so far more ids find a row than there are stages.
    const std::uint32_t area = stageId / 100;
    const bool inWorld = area >= kFirstCommonArea && area <= kLastEliteArea && indexOf(area) < std::ssize(kAreas);
    const TOLLCONFIG* row = inWorld ? CTollgateString::Get()->Find(stageId) : nullptr;
    require(row != nullptr, "There is no such stage.");
    return *row;
}

int stageCount(std::uint32_t area) {
    int count = 0;
    while (CTollgateString::Get()->Find(area * kStageIdsPerArea + count + 1)) {
        ++count;
    }
    return count;
}

int sceneOf(std::uint32_t area) {
    return (isEliteArea(area) ? kFirstEliteScene : kFirstScene) + indexOf(area);
}

FightSetup stageFight(const Role& role, std::uint32_t stageId) {
    const TOLLCONFIG& stage = stageRow(stageId);
    FightSetup setup{FightType::Stage, stageId, sceneOf(stageId / 100), teamOf(role), teamOf(foesOf(stageId))};
    // Drops are taught in the second area; one in the tutorial would disturb its lesson on rage skills.
    if (stageId / 100 != kFirstCommonArea) {
        setup.copper = wholeNumber(stage.coins);
        setup.stones = stage.kind == StageKind::Boss ? kBossStones : 0;
    }
    return setup;
}

Spoils stageSpoils(std::uint32_t stageId) {
    const TOLLCONFIG& stage = stageRow(stageId);
    Spoils spoils{.coins = wholeNumber(stage.coins), .exp = wholeNumber(stage.experience)};
    for (const DROPGOODSDATA& drop : stage.drops) {
        if (chance(drop.chance)) {
            spoils.items.push_back({drop.gainType, drop.id});
        }
    }
    return spoils;
}

}  // namespace tavik::server
