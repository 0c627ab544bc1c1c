/*
 * Pins the backpack's arithmetic with worked figures: the price of a strengthening step, how far
 * level and coins let it go, and how fate lists and visited sets are counted. The rules are called
 * directly, with no game fixture.
 */
#include "backpack/BackpackRules.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(Strengthening, AStepCostsByLevelBaseValueAndQuality) {
    struct Case {
        Strengthening rule;
        int level;
        int coins;
    };
    for (const Case& step : {Case{{Stat::Attack, 2, 30}, 1, 38},   // (2.4 + 30) x 1.2
                             Case{{Stat::Attack, 4, 10}, 4, 313},  // (32 x 2.4 + 10 x 8) x 2
                             Case{{Stat::Life, 4, 10}, 4, 185},    // a relic's 10 counts as 2
                             Case{{Stat::Attack, 5, 30}, 9, 0}}) {
        EXPECT_EQ(step.rule._getCostByLv(step.level), step.coins);
    }
}

TEST(Strengthening, StopsAtTwiceThePlayersLevelOrWhereTheCoinsEnd) {
    const Strengthening axe{Stat::Attack, 2, 30, 7};
    EXPECT_EQ(axe._mathMeetMaxLv(38, 20, 100'000'000), 40);
    // A step from level 1 costs this item 38, so 37 coins buy nothing and 38 buy one level.
    EXPECT_EQ(axe._mathMeetMaxLv(1, 20, 37), 1);
    EXPECT_EQ(axe._mathMeetMaxLv(1, 20, 38), 2);
    // A level already above the limit of 40 is kept, not lowered.
    EXPECT_EQ(axe._mathMeetMaxLv(45, 20, 100'000'000), 45);
    // 30 + 2 x 7: level 1 has the bare base value.
    EXPECT_EQ(axe.getBaseAttribute(3), 44);
}

TEST(BackpackRules, FateListsHoldAtMostThreeIds) {
    EXPECT_EQ(fateIdsOf("0"), std::vector<int>{});
    EXPECT_EQ(fateIdsOf("1001,1014"), (std::vector{1001, 1014}));
    EXPECT_EQ(fateIdsOf("1001,1002,1003,1004"), (std::vector{1001, 1002, 1003}));
    EXPECT_EQ(fateIdsOf("1001,1002,10"), (std::vector{1001, 1002, 10}));
}

TEST(BackpackRules, AVisitedSetLightsByItsPairs) {
    EXPECT_EQ(setPairs({4, 0, 2}, 4), 0);
    EXPECT_EQ(setPairs({4, 2, 4}, 4), 1);
    EXPECT_EQ(setPairs({4, 4, 4}, 4), 3);
}

}  // namespace
}  // namespace tavik
