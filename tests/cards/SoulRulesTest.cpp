/*
 * Pins the limits of feeding, picking and resolving souls, and two helpers of the popups: the
 * layout of goods and a text replacement. The tests call the rules directly, without a scene, and
 * put most values right at a boundary, where the answer changes.
 */
#include "cards/SoulRules.h"

#include <gtest/gtest.h>

#include "cards/CardSeparatePopup.h"
#include "lineup/CardMapPopup.h"

namespace tavik {
namespace {

TEST(SoulRules, PointsCarryOverLevelsAndSpillOnlyJustBelowThePlayer) {
    SoulProgress soul;
    // The four levels cost 20 + 30 + 40 + 50 = 140, so 18 of the 158 points stay for the next one.
    EXPECT_EQ(soul.feed(158), 4);
    EXPECT_EQ(soul.soulPoint, 158 - 20 - 30 - 40 - 50);
    // With 18 in hand, 112 more points pay for both next levels (60 + 70) and 111 do not. For a
    // player of level 6 even 1000 points raise no alarm.
    EXPECT_FALSE(soul.wouldSpill(60 + 70 - 18 - 1, 5));
    EXPECT_TRUE(soul.wouldSpill(60 + 70 - 18, 5));
    EXPECT_FALSE(soul.wouldSpill(1000, 6));
}

TEST(SoulRules, TheListTakesNoMoreThanItsRequestCarries) {
    RefineryList list;
    const Refinery_ souls{SoulSource::Goods, 1222, 1222};
    // Equal goods share one pick, whose count ends at 255.
    while (list.hasRoomFor(souls)) {
        list.add(souls);
    }
    ASSERT_EQ(list.picks().size(), 1U);
    EXPECT_EQ(list.picks()[0].count, 255);

    list.add({SoulSource::Goods, 1223, 1223});
    // Each card has its own key and so takes its own pick: 2 goods and 168 cards make 170.
    for (Refinery_ card{SoulSource::Card, 1222, 6000}; list.hasRoomFor(card); ++card.key) {
        list.add(card);
    }
    EXPECT_EQ(list.picks().size(), 170U);
    // A full list still accepts goods it already holds, because only their count grows.
    EXPECT_TRUE(list.hasRoomFor({SoulSource::Goods, 1223, 1223}));
}

TEST(SoulRules, WhatResolvesAndWhatItGives) {
    using enum ResolveYield;
    for (const auto& [level, yield] :
         {std::pair{14, None}, {15, Small}, {29, Small}, {30, Medium}, {39, Medium}, {40, Large}}) {
        EXPECT_EQ(resolveYieldOf(level), yield) << level;
    }
    EXPECT_TRUE(canResolve(5999, 2) && canResolve(7001, 2));
    EXPECT_FALSE(canResolve(6000, 2) || canResolve(7000, 2) || canResolve(1211, 1));
}

TEST(CardSeparatePopup, GoodsLieInUpToTwoRows) {
    EXPECT_EQ(CCardSeparatePopup::layOut(2, {538, 414}), (std::vector<Point>{{179, 207}, {358, 207}}));
    // The step is cut to a whole number before it is multiplied: 538 / 4 gives 134, so the third
    // place is at 402, not 403.
    EXPECT_EQ(CCardSeparatePopup::layOut(5, {538, 414}),
              (std::vector<Point>{{134, 306}, {268, 306}, {402, 306}, {179, 178}, {358, 178}}));
    EXPECT_EQ(CCardSeparatePopup::layOut(11, {830, 540}).at(6), (Point{138, 180}));
    EXPECT_TRUE(CCardSeparatePopup::layOut(12, {830, 540}).empty());
}

TEST(CardMapPopup, ReplacedTextIsNotScannedAgain) {
    // Scanning the inserted "aa" again would use up the limit inside the first replacement; -1
    // means no limit.
    EXPECT_EQ(CCardMapPopup::m_replace("a-a-a", "a", "aa", 2), "aa-aa-a");
    EXPECT_EQ(CCardMapPopup::m_replace("a-a-a", "a", "aa", -1), "aa-aa-aa");
}

}  // namespace
}  // namespace tavik
