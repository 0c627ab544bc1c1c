/*
 * Tests how a text entry is split into a way, which button state follows from its code, and when
 * the line-up satisfies a way. The tests work on the one CUser object: cards, skills and equipment
 * go into its pack maps, and formation slot 4 refers to them by key.
 */
#include "town/ImproveWays.h"

#include <gtest/gtest.h>

#include "data/User.h"

namespace tavik {
namespace {

constexpr int kCardKey = 6000;

// One fixed key is reused, so a later card takes the earlier one's place and the formation keeps
// pointing at the current card.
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

    // Only the first 127 bytes of the text are read.
    const ImproveWay cut = parseWay("2000;" + std::string(130, 't') + ";lost");
    // The code and its semicolon use 5 of the 127 bytes, so 122 of the 130 letters survive. The
    // second semicolon lies past the cut, which leaves the description empty.
    EXPECT_EQ(cut.title, std::string(127 - 5, 't'));
    EXPECT_EQ(cut.description, "");
}

TEST(ImproveWays, ASkillWayStopsAtAWornSkillThatCanGrow) {
    CUser& user = *CUser::Get();
    EXPECT_TRUE(opensLineUp(CardWay::Skills));  // nothing matched
    lineUp({.baseSkillKey = 7000});
    user.getBaseSkillPackMap().put(7000, {.level = 10});
    user.GetSkillPackMap().put(2000, {.level = 9});
    user.GetFormation(4)->skillKeys[0] = 2000;
    // The card's own skill is at level 10 here, so the worn skill at level 9 is the one that turns
    // the answer from true to false.
    EXPECT_FALSE(opensLineUp(CardWay::Skills));

    // The card's own skill is looked at first.
    user.getBaseSkillPackMap().put(7000, {.level = 9});
    EXPECT_TRUE(opensLineUp(CardWay::Skills));

    for (int mode = 0; mode < 100; ++mode) {
        const auto way = static_cast<CardWay>(mode);
        if (way != CardWay::Skills) {
            EXPECT_EQ(opensLineUp(way), mode < 8) << mode;
        }
    }
}

TEST(ImproveWays, PromotionNeedsTheLevelOfTheCardsQuality) {
    const struct {
        int quality, level;
        bool matches;
    } kCases[] = {{1, 14, false}, {1, 15, true}, {2, 39, false}, {2, 40, true},
                  {3, 74, false}, {3, 75, true}, {4, 99, false}};
    // Qualities 1 to 3 are tried one level below their threshold and exactly on it: 15, 40 and 75.
    // Quality 4 does not match even at 99.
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

    // With the player at level 20, equipment matches at 39 but not at 40, and a skill matches at 9
    // but not at 10.
    user.GetEquipPackMap().put(3000, {.level = 40});
    user.GetSkillPackMap().put(2000, {.level = 10});
    EXPECT_FALSE(_isMatchCard(CardWay::Strengthen) || _isMatchCard(CardWay::Skills));
}

}  // namespace
}  // namespace tavik
