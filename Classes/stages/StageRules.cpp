/*
 * Works out prices, tab states and tutorial targets from plain numbers, without touching any
 * shared state.
 */
#include "stages/StageRules.h"

#include <algorithm>
#include <array>

namespace tavik {

std::int64_t priceOfTry(int triesDone, int dailyLimit) {
    constexpr std::int64_t kFirstPrice = 5;
    constexpr int kMostDoublings = 32;  // already more than any purse holds
    // At the limit the price is 5 and it doubles from there: 5 tries with a limit of 3 give 5 << 2
    // = 20. The cap keeps the shift within 64 bits.
    return triesDone < dailyLimit ? 0 : kFirstPrice << std::min(triesDone - dailyLimit, kMostDoublings);
}

StageListTabs stageListTabs(std::int64_t area, std::int64_t eliteReached) {
    constexpr std::int64_t kLastWithoutElite = kFirstCommonArea + 1;
    // Areas above kFirstEliteArea are never locked. The first two common areas always are, and the
    // others until the elite progress, less the offset, reaches the area.
    const bool locked = area <= kFirstEliteArea && (area <= kLastWithoutElite || eliteReached - kEliteOffset < area);
    return {.commonPressed = area<kFirstEliteArea, .elitePressed = area> kFirstEliteArea || locked,
            .eliteLocked = locked,
            .eliteShown = area > kLastWithoutElite};
}

std::int64_t commonTabArea(std::int64_t area) {
    return area > kFirstEliteArea ? area - kEliteOffset : area;
}

std::int64_t eliteTabArea(std::int64_t area) {
    return area < kFirstEliteArea ? area + kEliteOffset : area;
}

std::optional<int> guidedStageIndex(int guideStep) {
    constexpr std::array kSteps{6, 9, 12, 14, 15};
    // The position in the array is the answer: step 12 gives index 2, and step 7 gives none.
    const auto found = std::ranges::find(kSteps, guideStep);
    return found == kSteps.end() ? std::nullopt : std::optional<int>(found - kSteps.begin());
}

int towerBuffCost(int percent) {
    switch (percent) {
        case 3: return 5;
        case 8: return 15;
        case 15: return 30;
        default: return percent;
    }
}

}  // namespace tavik
