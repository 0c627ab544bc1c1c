#pragma once

#include <cstdint>
#include <optional>

#include "data/Kinds.h"

// The numbering of areas and stages, and what the road and the tower cost.
namespace tavik {

/// An elite area's id less that of its common twin.
inline constexpr int kEliteOffset = kFirstEliteArea - kFirstCommonArea;
inline constexpr int kStageIdsPerArea = 100;

constexpr bool isEliteArea(std::uint32_t area) {
    return area >= kFirstEliteArea;
}

constexpr int commonTwinOf(int area) {
    return isEliteArea(area) ? area - kEliteOffset : area;
}

constexpr int areaOfStage(std::uint32_t stageId) {
    return static_cast<int>(stageId / kStageIdsPerArea);
}

/// Counted from 1.
constexpr int positionOfStage(std::uint32_t stageId) {
    return static_cast<int>(stageId % kStageIdsPerArea);
}

/// How the two tabs of an area's stage list stand. The boundaries are the list's own: area 2000 counts as common
/// for the elite tab and for the common tab's request, and as elite for the common tab.
struct StageListTabs {
    bool commonPressed = false;
    bool elitePressed = false;
    bool eliteLocked = false;  ///< pressed too, with the lock's picture
    bool eliteShown = false;
};
StageListTabs stageListTabs(std::int64_t area, std::int64_t eliteReached);
/// The areas that the common and the elite tab ask for.
std::int64_t commonTabArea(std::int64_t area);
std::int64_t eliteTabArea(std::int64_t area);

/// The premium currency that the next try costs: nothing within the daily limit, then 5, 10, 20 and so on.
std::int64_t priceOfTry(int triesDone, int dailyLimit);

/// The index of the first area's stage to which a step of the tutorial leads.
std::optional<int> guidedStageIndex(int guideStep);

/// What a floor of the tower asks for before it shows its opponents.
enum class TowerStep : std::uint8_t { Continue = 0, ClaimAward = 1 };

/// In tower stars.
int towerBuffCost(int percent);

}  // namespace tavik
