/*
 * Compares the results of four lineup functions with literals; no game, server or table is set up,
 * so each case stands alone.
 */
#include "lineup/LineupRules.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(LineupRules, AFateIsActiveWhenThePlaceNamesIt) {
    EXPECT_EQ(fatesOf("1001,1002", "1002"), (std::vector<Fate>{{1001, false}, {1002, true}}));
    // The short 10 yields no entry, whereas none yields one entry with id 0.
    EXPECT_EQ(fatesOf("1001,10", "0"), (std::vector<Fate>{{1001, false}}));
    EXPECT_EQ(fatesOf("none", "none"), (std::vector<Fate>{{0, false}}));
    EXPECT_TRUE(fatesOf("0", "1001").empty());
}

TEST(LineupRules, TheLeadingRoleComesFirstAndTheOthersInPlaceOrder) {
    std::array<FORMATION_PLAYER, 4> places{{{.cardId = 1222}, {}, {.cardId = 6012}, {.cardId = 3222}}};
    const std::map<int, FORMATION_PLAYER*> expected{{0, &places[2]}, {1, &places[0]}, {2, &places[3]}};
    EXPECT_EQ(lineupOrder(places), expected);
}

TEST(LineupRules, OnlyTheNineSecondAttributesAreListed) {
    const std::vector<CARDSECONDATTRIBUTE> attributes{{AttributeKind::Healing, 9},
                                                      {AttributeKind::AttackPercent, 7},
                                                      {AttributeKind{1009}, 3},
                                                      {AttributeKind::Healing, 25}};
    // Healing is entry 4, and its later value replaces the earlier one: 25, not 9 + 25 = 34.
    EXPECT_EQ(secondAttributeValues(attributes), (std::array{0, 0, 0, 0, 25, 0, 0, 0, 0}));
}

TEST(LineupRules, QualityAndAllotmentBothLimitTheHelperSlots) {
    EXPECT_EQ(helperSlotCount(1, 4), 0);
    // The four cases agree with the smallest of quality less one, the allotment and 4: here min(2,
    // 4, 4) = 2.
    EXPECT_EQ(helperSlotCount(3, 4), 2);
    EXPECT_EQ(helperSlotCount(5, 2), 2);
    EXPECT_EQ(helperSlotCount(9, 9), 4);
}

}  // namespace
}  // namespace tavik
