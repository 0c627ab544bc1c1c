/*
 * Compares the pure card rules (caps, costs, power, places) and the lookups of names and
 * descriptions with worked values. The rules are plain functions of their arguments, while the
 * skill, profession and role texts are read after the small test world has been loaded. Many cases
 * lie outside the valid range, since callers get zero, an empty text or a fixed fallback there
 * instead of an error.
 */
#include "core/CardRules.h"

#include <gtest/gtest.h>

#include "data/Records.h"
#include "data/TinyWorld.h"

namespace tavik {
namespace {

struct Case {
    int first;
    int second;
    int expected;
};

// Takes rules with two int arguments as a function pointer, so one table of cases serves each of
// them; a failure prints the pair that caused it.
void expectRule(int (*rule)(int, int), std::initializer_list<Case> cases) {
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(rule(first, second), expected) << first << ", " << second;
    }
}

TEST(CardRules, LevelCapsGrowWithQualityAndStage) {
    // Each case is quality, stage and expected cap; quality 6 does not exist and gives 0.
    expectRule(getCardLvBuyStage, {{0, 4, 15}, {2, 1, 35}, {3, 2, 70}, {4, 4, 100}, {5, 1, 120}, {6, 0, 0}});
    EXPECT_EQ(getMaxStage(AdvanceType::Equip, 4), 4);
    EXPECT_EQ(getMaxStage(AdvanceType::Card, 1), 0);
    EXPECT_EQ(getMaxStage(AdvanceType::Card, 5), 0);
    EXPECT_EQ(getMaxStage(AdvanceType{3}, 4), 0);
}

TEST(CardRules, FormulasRoundHalvesUp) {
    expectRule(getNeedExpByLv, {{1, 1, 49}, {2, 10, 854}, {5, 10, 1538}, {4, 30, 11745}, {6, 10, 0}});
    expectRule(getSoulUpValueByTag, {{0, 1, 53}, {0, 2, 105}, {2, 3, 45}});
    // Attack and defence give the 150. The sum is 150 + 285.71 + 210 = 645.71, which rounds to
    // 646.
    EXPECT_EQ(getRound(2.49F), 2);
    // 150 + 1000 / 3.5 + 15 x 2 x (3 + 4)
    EXPECT_EQ(cardPower({.hp = 1000, .attack = 100, .defence = 50}, {.level = 2, .quality = 3, .baseValue = 4}), 646);
}

TEST(CardRules, PlacesOpenAtLevels13And20And30) {
    // Each threshold is tested with the level just below it, so a place that opens one level early
    // or late is noticed.
    for (const auto& [level, places] : {std::pair{12, 3}, {13, 4}, {19, 4}, {20, 5}, {29, 5}, {30, 6}}) {
        EXPECT_EQ(getTeamMax(level), places) << level;
    }
}

TEST(CardRules, TablesGiveZeroOutsideTheirRange) {
    EXPECT_EQ(getCardmaxLv(4), 90);
    EXPECT_EQ(getMonsterValByQua(SoulSource::Card, 5), 158);
    // The cost starts at 1 so that the 0 expected of it below can only come from the call that
    // fills it. A braced list is evaluated from left to right, so that call runs before the last
    // element reads the variable.
    int cost = 1;
    for (const int outside : {getCardmaxLv(-1), getCardGradeWithQuality(5), getExpDanIdByTag(9), getExpAddByTag(9),
                              getMonsterValByQua(SoulSource::Card, 0), getMonsterValByQua(SoulSource::Goods, 6),
                              getForgeMaxLvByTag(3), getCostSaverNumBytype(CARD_TRAIN_TYPE{4}, cost), cost}) {
        EXPECT_EQ(outside, 0);
    }
}

TEST(CardRules, SkillDescriptionsCarryTheNumbersOfTheirLevel) {
    loadTinyWorld();
    // The numbers depend on the level as well as the id. An id without an entry gives the fixed
    // text "No this skill!" rather than an empty one.
    const std::tuple<int, int, const char*> cases[] = {
        {2001, 1, "hit 140 900"},    {3101, 2, "guard 120 900"},  {3201, 2, "life 120 3120"},
        {8201, 2, "heal 100 420"},   {9020, 1, "bind 50 96"},     {7001, 3, "wall 144"},
        {7017, 10, "taunt 50"},      {2701, 1, "No this skill!"}, {7005, 1, "No this skill!"},
        {2002, 1, "No this skill!"},
    };
    for (const auto& [id, level, expected] : cases) {
        EXPECT_EQ(getSkillInfo(id, level), expected) << id;
    }
}

TEST(CardRules, NamesFallBackForUnknownCodes) {
    loadTinyWorld();
    // The lookups run while this array is being built, so the world has to be loaded before it.
    // The two quality functions count differently: 0 is "white" for the first and unknown to the
    // second. An unknown role still gets the icon folder, but no file name.
    const std::pair<std::string, const char*> cases[] = {
        {getTwoAttribute(AttributeKind{2002}, false), "defence"},
        {getTwoAttribute(AttributeKind{1999}, true), "+random:"},
        {getTwoAttributeValue(AttributeKind{1008}, 15), "15"},
        {getTwoAttributeValue(AttributeKind{2002}, 15), "15%"},
        {getTwoAttributeValue(AttributeKind{3000}, 15), ""},
        {getQualityNameBytag(0), "white"},
        {getQualityWithNum(0), ""},
        {getQualityWithNum(5), "gold"},
        {getProfessionByCardId(4012), "healer"},
        {getProfessionByCardId(6010), "none"},
        {getVocational(4012), "treat.png"},
        {getVocational(512), ""},
        {getRoleNameByIdentifying(21), "witch"},
        {getRoleNameByIdentifying(12), ""},
        {getRoleIconByIdentifying(21), "icon/card/6022.png"},
        {getRoleIconByIdentifying(12), "icon/card/"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace tavik
