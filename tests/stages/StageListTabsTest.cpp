/*
 * Checks, area by area, the state of the stage list's two tabs and the area that each tab asks
 * for.
 */
#include <gtest/gtest.h>

#include "stages/StageRules.h"

namespace tavik {
namespace {

TEST(StageListTabs, FollowTheListsOwnBoundariesAroundArea2000) {
    constexpr std::int64_t kReached = 2003;  // elite areas open up to 2003
    // The tabs' areas lie 1000 apart: 1003 leads to 2003, which is reached, so its elite tab is
    // open, while 1004 leads to 2004 and is locked. Area 2000 is the exception, where both tabs
    // ask for 2000 itself.
    const struct {
        std::int64_t area;
        bool commonPressed, elitePressed, eliteLocked, eliteShown;
        std::int64_t commonAsks, eliteAsks;
    } kCases[] = {
        {1001, true, true, true, false, 1001, 2001},  {1003, true, false, false, true, 1003, 2003},
        {1004, true, true, true, true, 1004, 2004},   {1999, true, true, true, true, 1999, 2999},
        {2000, false, true, true, true, 2000, 2000},  {2001, false, true, false, true, 1001, 2001},
        {2003, false, true, false, true, 1003, 2003},
    };
    for (const auto& row : kCases) {
        const StageListTabs tabs = stageListTabs(row.area, kReached);
        EXPECT_EQ(tabs.commonPressed, row.commonPressed) << row.area;
        EXPECT_EQ(tabs.elitePressed, row.elitePressed) << row.area;
        EXPECT_EQ(tabs.eliteLocked, row.eliteLocked) << row.area;
        EXPECT_EQ(tabs.eliteShown, row.eliteShown) << row.area;
        EXPECT_EQ(commonTabArea(row.area), row.commonAsks) << row.area;
        EXPECT_EQ(eliteTabArea(row.area), row.eliteAsks) << row.area;
    }
}

}  // namespace
}  // namespace tavik
