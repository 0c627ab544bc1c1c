#include "town/ImproveWays.h"

#include <gtest/gtest.h>

#include "data/User.h"

namespace tavik {
namespace {

constexpr int kCardKey = 6000;

void lineUp(const CARDDATA& card) {
    CUser::Get()->GetCardPackMap().put(kCardKey, card);
    CUser::Get()->GetFormation(4)->cardKey = kCardKey;
}

TEST(ImproveWays, AnEntryIsSplitAndAnUnknownCodeHasNoButton) {
    const ImproveWay way = parseWay("1006;Title;Words;ignored");
    EXPECT_EQ(way.cardWay(), CardWay::Strengthen);
    EXPECT_EQ(way.title, "Title");
    EXPECT_EQ(way.description, "Words");
    EXPECT_EQ(parseWay("null").title, "");
    for (const char* entry : {"null", "", "999;Low", "6000;High"}) {
        EXPECT_EQ(stateOf(parseWay(entry)), WayState::NoButton) << entry;
    }
    EXPECT_EQ(stateOf(parseWay("1004")), WayState::Open);
    EXPECT_EQ(stateOf(parseWay("1008")), WayState::Closed);
}

TEST(ImproveWays, PromotionNeedsTheLevelOfTheCardsQuality) {
    const struct {
        int quality, level;
        bool matches;
    } kCases[] = {{1, 14, false}, {1, 15, true}, {2, 39, false}, {2, 40, true},
                  {3, 74, false}, {3, 75, true}, {4, 99, false}};
    for (const auto& [quality, level, matches] : kCases) {
        lineUp({.level = level, .quality = quality});
        EXPECT_EQ(_isMatchCard(CardWay::Promote), matches) << quality << ' ' << level;
    }
}

TEST(ImproveWays, OnlyWhatTheLineUpWearsCounts) {
    CUser& user = *CUser::Get();
    player().level = 20;
    lineUp({});
    user.GetEquipPackMap().put(3000, {.level = 39});
    user.GetSkillPackMap().put(2000, {.level = 9});
    EXPECT_FALSE(_isMatchCard(CardWay::Strengthen) || _isMatchCard(CardWay::Skills));

    user.GetFormation(4)->equipKeys[2] = 3000;
    user.GetFormation(4)->skillKeys[1] = 2000;
    EXPECT_TRUE(_isMatchCard(CardWay::Strengthen) && _isMatchCard(CardWay::Skills));

    user.GetEquipPackMap().put(3000, {.level = 40});
    user.GetSkillPackMap().put(2000, {.level = 10});
    EXPECT_FALSE(_isMatchCard(CardWay::Strengthen) || _isMatchCard(CardWay::Skills));
}

}  // namespace
}  // namespace tavik
