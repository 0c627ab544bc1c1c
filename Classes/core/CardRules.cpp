/*
 * Works out growth figures, costs, icon paths and display texts from card, quality, level and id
 * numbers. Many rules are tables read through entry(), so an index outside them gives an empty
 * value. Formulas in floating point pass through truncated(), often by way of getRound. Skill
 * texts take the longest path: getSkillInfo finds the record, skillFormula picks a text key and
 * factors from the id, and percentage and flatAmount work out the two numbers. The functions keep
 * no state of their own.
 */
#include "core/CardRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Text.h"
#include "data/Records.h"
#include "tables/SkillMapXML.h"

namespace tavik {
namespace {

// T{} is 0 for numbers, null for C strings and, for SkillFormula, a factor of 0, which
// skillFormula takes to mean no formula.
template <class T, std::size_t N>
T entry(const std::array<T, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : T{};
}

/// Saturates, since levels and table values come from outside.
int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN needs its own case, because clamp would let it through and casting it to int is
    // undefined. After the clamp the cast is in range.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool isRoleId(int roleId) {
    constexpr std::array kRoleIds{10, 11, 20, 21, 30, 31};
    return std::ranges::find(kRoleIds, roleId) != kRoleIds.end();
}

// Null marks a kind without a name of its own, for which getTwoAttribute puts a generic text.
const char* attributeKey(AttributeKind kind) {
    switch (kind) {
        case AttributeKind::Critical: return "J_BAOJI";
        case AttributeKind::Pierce: return "J_POFANG";
        case AttributeKind::Hit: return "J_MINGZHONG";
        case AttributeKind::Damage: return "J_SHANGHAI";
        case AttributeKind::Healing: return "USERINFO_PROFESSION4";
        case AttributeKind::Dodge: return "J_SHANBI";
        case AttributeKind::Toughness: return "J_RENXING";
        case AttributeKind::CriticalResistance: return "J_KANGBAO";
        case AttributeKind::DamageReduction: return "J_MIANSHANG";
        case AttributeKind::AttackPercent: return "J_GONGJI";
        case AttributeKind::DefencePercent: return "J_FANGYI";
        case AttributeKind::LifePercent: return "J_SHENGMING";
        default: return nullptr;
    }
}

/// The thousands of a skill id. Its hundreds say whom the skill reaches.
enum class SkillFamily { Attack = 2, Boost = 3, Heal = 8, InnateAttack = 9 };

/// How a skill's flat amount follows from its strength and quality.
enum class Amount { Split, Sum, Whole };

struct SkillFormula {
    const char* key;
    float factor;
    Amount amount;
    int perLevel = 15;
};

std::optional<SkillFormula> skillFormula(int skillId) {
    constexpr int kSummedAttack = 9020;
    constexpr int kSummedHeal = 8002;
    // These two ids must be tested first, since their thousands, 9 and 8, would otherwise match
    // the families below and give them a Split formula.
    if (skillId == kSummedAttack || skillId == kSummedHeal) {
        return SkillFormula{skillId == kSummedAttack ? "SKILL9020_INFO" : "SKILL8002_INFO", 0.2F, Amount::Sum};
    }

    // The hundreds digit: 2310 gives family 2 and reach 3, so an attack with factor 0.6.
    const int reach = skillId / 100 % 10;
    SkillFormula formula{};
    switch (static_cast<SkillFamily>(skillId / 1000)) {
        case SkillFamily::Attack:
        case SkillFamily::InnateAttack:
            formula = {"SKILL2X9X_INFO", entry(std::array{0.4F, 1.0F, 0.7F, 0.6F, 0.6F, 0.6F, 0.7F}, reach),
                       Amount::Split};
            break;
        case SkillFamily::Heal:
            formula = {"SKILL8XXX_INFO", entry(std::array{0.2F, 0.7F, 0.5F, 0.4F}, reach), Amount::Split};
            break;
        case SkillFamily::Boost:
            formula = entry(std::array{SkillFormula{"SKILL30XX_INFO", 1.0F, Amount::Whole},
                                       SkillFormula{"SKILL31XX_INFO", 1.0F, Amount::Whole},
                                       SkillFormula{"SKILL32XX_INFO", 1.0F, Amount::Whole, 52}},
                            reach);
            break;
        default: break;
    }
    // A factor of 0 covers both an unlisted family and a reach beyond its table, such as 2700,
    // even though the key has been set by then.
    return formula.factor > 0 ? std::optional(formula) : std::nullopt;
}

// Points are hundredths added to the base factor: 50 points on a base of 1.0 give 150.
std::int16_t percentage(std::int64_t points, float base) {
    return static_cast<std::int16_t>(truncated((static_cast<float>(points) / 100.0F + base) * 100.0F));
}

// With strength 10, quality 3, level 5 and factor 1.0, Split gives 225 + 750 = 975. Split and Sum
// are the same arithmetic apart from where float rounding falls. Whole ignores the factor and
// stays in 64-bit integers, so it is neither rounded nor saturated.
std::int64_t flatAmount(const SkillFormula& formula, std::int64_t strength, std::int64_t quality, int level) {
    const auto scaled = [&](std::int64_t term) {
        return static_cast<float>(formula.perLevel * term * level) * formula.factor;
    };
    switch (formula.amount) {
        case Amount::Split: return truncated(scaled(quality) + scaled(strength));
        case Amount::Sum: return truncated(scaled(strength + quality));
        default: return formula.perLevel * (strength + quality) * level;
    }
}

/// These depend on their level alone.
std::optional<std::string> specialSkillInfo(int skillId, int level) {
    struct Special {
        int id;
        float base;
        std::int64_t step;
    };
    constexpr std::array<Special, 6> kSpecials{
        {{7001, 1.2F, 8}, {7002, 1.2F, 8}, {7003, 1.2F, 10}, {7004, 0.2F, 8}, {7101, 0.0F, 10}, {7017, 0.0F, 5}}};

    const auto special = std::ranges::find(kSpecials, skillId, &Special::id);
    if (special == kSpecials.end()) {
        return std::nullopt;
    }
    // The id is part of the text key. Skill 7001 at level 5 has 8 * 5 = 40 points on a base of
    // 1.2, which shows 160.
    return format(strFormat("SKILL%d_INFO", skillId), percentage(special->step * level, special->base));
}

}  // namespace

int getRound(float value) {
    // A half goes up for positive values, so 2.5 gives 3, while -2.7 gives -2.
    return truncated(static_cast<double>(value) + 0.5);
}

int getCardLvBuyStage(int quality, int stage) {
    // A quality below white counts as white, whose cap ignores the stage; one above gold gives 0.
    // Blue at stage 2 gives 70.
    switch (std::max(quality, kQualityWhite)) {
        case kQualityWhite: return 15;
        case kQualityGreen: return 30 + 5 * stage;
        case kQualityBlue: return 60 + 5 * stage;
        case kQualityPurple: return 80 + 5 * stage;
        case kQualityGold: return 110 + 10 * stage;
        default: return 0;
    }
}

int getCardmaxLv(int index) {
    return entry(std::array{15, 30, 60, 80, 90}, index);
}

int getCardGradeWithQuality(int index) {
    return getCardmaxLv(index);
}

int getMaxStage(AdvanceType type, int quality) {
    const bool advances = type == AdvanceType::Card || type == AdvanceType::Equip;
    // From green to purple the quality number is itself the highest stage.
    return advances && quality >= kQualityGreen && quality <= kQualityPurple ? quality : 0;
}

// Quality 3 at level 4 needs (76.8 + 380) * 0.8 = 365.44, rounded to 365.
int getNeedExpByLv(int quality, int level) {
    const double factor = entry(std::array{0.0, 0.5, 0.5, 0.8, 0.8, 0.9}, quality);
    return getRound(static_cast<float>((2.4 * std::pow(level, 2.5) + 95.0 * level) * factor));
}

int cardPower(const CARDDATA& card, const SKILLDATA& baseSkill) {
    // The 64-bit factor comes first so that the whole product is computed in 64 bits. Skill level
    // 2, quality 3 and base value 10 add 15 * 2 * 13 = 390.
    const auto skillTerm = std::int64_t{15} * baseSkill.level * (std::int64_t{baseSkill.quality} + baseSkill.baseValue);
    return getRound(static_cast<float>(card.attack + card.defence) + static_cast<float>(card.hp) / 3.5F +
                    static_cast<float>(skillTerm));
}

int getExpDanIdByTag(int index) {
    constexpr int kFirstPillId = 2000;
    return index >= 0 && index < kExpPillCount ? kFirstPillId + index : 0;
}

int getExpAddByTag(int index) {
    // Shares its index with getExpDanIdByTag, so the entries must stay in pill order and number
    // kExpPillCount.
    return entry(std::array{300, 600, 1000, 1500, 3000, 6000, 10000, 50000, 100000}, index);
}

int getSoulValueByTag(int /*track*/, int level) {
    return 20 + 10 * level;
}

int getSoulUpValueByTag(int track, int level) {
    // Track 0 grows 3.5 times as fast: at level 3 it gives 157.5, rounded to 158, where the others
    // give 45.
    return track == 0 ? getRound(static_cast<float>(15 * level * 3.5)) : 15 * level;
}

int getMonsterValByQua(SoulSource source, int quality) {
    return entry(source == SoulSource::Card ? std::array{0, 1, 6, 27, 72, 158} : std::array{0, 1, 2, 3, 4, 4}, quality);
}

int getForgeMaxLvByTag(int track) {
    return entry(std::array{15, 20, 25}, track);
}

int getTeamMax(int playerLevel) {
    constexpr std::array kOpeningLevels{13, 20, 30};
    // Three places are open from the start, and each level reached adds one: level 20 has passed
    // 13 and 20, so it gives 5.
    return 3 + static_cast<int>(std::ranges::count_if(kOpeningLevels, [&](int level) { return playerLevel >= level; }));
}

int getTimesByType(CARD_TRAIN_TYPE type) {
    return entry(std::array{1, 10, 1, 10}, static_cast<int>(type));
}

bool getStyleByType(CARD_TRAIN_TYPE type) {
    return type == CARD_TRAIN_TYPE::PaidOnce || type == CARD_TRAIN_TYPE::PaidTenTimes;
}

int getCostSaverNumBytype(CARD_TRAIN_TYPE type, int& premiumCost) {
    // The table follows the order of CARD_TRAIN_TYPE. PaidTenTimes sets the cost to 50 and returns
    // 10 pills, one for each training.
    premiumCost = entry(std::array{0, 0, 5, 50}, static_cast<int>(type));
    return getTimesByType(type);
}

int recodeGuide(int step) {
    return step;
}

std::string getWay(ItemKind kind) {
    // The folders end in a slash, so a file name can be appended directly.
    switch (kind) {
        case ItemKind::Goods:
        case ItemKind::Prestige: return "icon/goods/";
        case ItemKind::Skill: return "icon/skill/";
        case ItemKind::Equip: return "icon/equip/";
        case ItemKind::Card: return "icon/card/";
        case ItemKind::Coins:
        case ItemKind::Premium: return "ui/";
        default: return {};
    }
}

std::string getRoleIconByIdentifying(int roleId) {
    // The two figures of a role, such as 10 and 11, are the cards 6010 and 6012.
    return getWay(ItemKind::Card) + (isRoleId(roleId) ? strFormat("%d.png", 6000 + roleId + roleId % 10) : "");
}

std::string getVocational(int vocation) {
    // The frames are in the numeric order of Profession.
    constexpr std::array kFrames{"", "balance.png", "attack.png", "defense.png", "treat.png"};
    return entry(kFrames, static_cast<int>(professionOf(vocation)));
}

std::string getRoleNameByIdentifying(int roleId) {
    return isRoleId(roleId) ? text(strFormat("USERINFO_NAME%d", roleId)) : "";
}

std::string getProfessionByCardId(int cardId) {
    const auto profession = professionOf(cardId);
    return text(profession == Profession::None ? "J_GJLX_-1" : strFormat("USERINFO_PROFESSION%d", profession));
}

std::string getQualityNameBytag(int quality) {
    return getQualityWithNum(quality >= kQualityWhite && quality <= kQualityGold ? quality : kQualityWhite);
}

std::string getQualityWithNum(int quality) {
    constexpr std::array<const char*, 6> kKeys{nullptr, "P_PZ_PT", "P_PZ_YX", "P_PZ_JN", "P_PZ_CQ", "P_PZ_SP"};
    // Entry 0 is null like an index outside the table, so one test covers both.
    const char* key = entry(kKeys, quality);
    return key ? text(key) : "";
}

std::string getTwoAttribute(AttributeKind kind, bool colon) {
    const char* key = attributeKey(kind);
    return (key ? text(key) : "+" + text("J_RANDOMPROPERTY")) + (colon ? ":" : "");
}

std::string getTwoAttributeValue(AttributeKind kind, int value) {
    // The thousands of the kind choose the form: 5 shows as "5" for kinds in the 1000s and "5%" in
    // the 2000s.
    switch (static_cast<int>(kind) / 1000) {
        case 1: return strFormat("%d", value);
        case 2: return strFormat("%d%%", value);
        default: return {};
    }
}

std::string getEquipProNameByIdx(int equipId) {
    switch (mainStatOf(equipId)) {
        case Stat::Attack: return text("J_GONGJI");
        case Stat::Defence: return text("J_FANGYI");
        // Every stat other than attack and defence takes this name.
        default: return text("J_SHENGMING");
    }
}

std::string getSkillInfo(int skillId, int level) {
    constexpr auto kUnknown = "No this skill!";
    const auto* skill = CSkillMapXML::Get()->FindSkillById(skillId);
    if (!skill) {
        return kUnknown;
    }
    const auto formula = skillFormula(skillId);
    if (!formula) {
        // Ids without a family formula may still be among the specials; failing that, the text is
        // the same as for a missing record.
        return specialSkillInfo(skillId, level).value_or(kUnknown);
    }
    // Narrowing to signed 16 bits makes a raw 65535 count as -1. Widening again keeps the products
    // with the level from overflowing.
    const std::int64_t strength = static_cast<std::int16_t>(skill->strength);
    const std::int64_t quality = static_cast<std::int16_t>(skill->quality);
    return format(formula->key, percentage(strength * level, formula->factor),
                  flatAmount(*formula, strength, quality, level));
}

}  // namespace tavik
