#pragma once

#include <cstdint>

namespace tavik {

/// What a gain, a reward or a shop offer is; 0 ends their lists.
enum class ItemKind : std::uint8_t {
    None = 0,
    Goods = 1,
    Skill = 2,
    Equip = 3,
    Coins = 4,
    Premium = 5,
    Card = 6,
    Prestige = 7,
    Experience = 8,
    Friendship = 9,
};

/// The goods table's kind. Kinds 1 to 4 are materials, which cannot be used from the backpack.
enum class GoodsKind : std::uint8_t {
    None = 0,
    FirstMaterial = 1,
    LastMaterial = 4,
    Soul = 5,
    Usable = 6,
    Stamina = 7,
    Energy = 8,
    HolyChip = 10,
    FirstFragment = 13,
    LastFragment = 15,
};

constexpr bool isMaterial(GoodsKind kind) {
    return kind >= GoodsKind::FirstMaterial && kind <= GoodsKind::LastMaterial;
}

constexpr bool isFragment(GoodsKind kind) {
    return kind >= GoodsKind::FirstFragment && kind <= GoodsKind::LastFragment;
}

/// Lists that carry only a goods id tell souls by it.
constexpr bool isSoulId(int goodsId) {
    return goodsId >= 4000 && goodsId <= 4999;
}

constexpr bool isLeadingRole(int cardId) {
    return cardId >= 6000 && cardId <= 6999;
}

// A quality is a plain number: formulas and picture names use it as one.
inline constexpr int kQualityWhite = 1;
inline constexpr int kQualityGreen = 2;
inline constexpr int kQualityBlue = 3;
inline constexpr int kQualityPurple = 4;
inline constexpr int kQualityGold = 5;

enum class CardStatus : std::uint8_t { Idle, InLineup, Helper, IdleWithHelpers, InLineupWithHelpers };

constexpr bool isInLineup(CardStatus status) {
    return status == CardStatus::InLineup || status == CardStatus::InLineupWithHelpers;
}

constexpr bool isIdle(CardStatus status) {
    return status == CardStatus::Idle || status == CardStatus::IdleWithHelpers;
}

enum class Profession { None, Balance, Attack, Defence, Treat };

/// Of a card id or a vocation code. Leading roles have none.
constexpr Profession professionOf(int code) {
    return code >= 1000 && code < 5000 ? static_cast<Profession>(code / 1000) : Profession::None;
}

/// The three main values. A piece of equipment raises one: weapons attack, clothing defence, magic items life.
enum class Stat { None, Attack, Defence, Life };

constexpr Stat mainStatOf(int equipId) {
    return equipId >= 1000 && equipId < 4000 ? static_cast<Stat>(equipId / 1000) : Stat::None;
}

/// The kinds of second attributes: those from 1000 are plain numbers, those from 2000 percentages.
enum class AttributeKind : std::uint16_t {
    None = 0,
    Critical = 1000,
    Pierce = 1001,
    Hit = 1002,
    Damage = 1003,
    Healing = 1004,
    Dodge = 1005,
    Toughness = 1006,
    CriticalResistance = 1007,
    DamageReduction = 1008,
    AttackPercent = 2001,
    DefencePercent = 2002,
    LifePercent = 2003,
};

enum class FightType : std::uint8_t { Opening, Stage, Arena, Activity, TreasureBox, Plunder, Tower, TeamDungeon };

/// How far the guides that follow the main tutorial have come.
enum class GuideState : std::uint8_t {
    None = 0,
    FriendsOpened = 80,
    FriendsGift = 81,
    FriendsDone = 82,
    HolyOpened = 83,
    HolyMonster = 84,
    HolyAltar = 85,
    HolyDone = 86,
};

/// Why the server hands out goods: it decides what follows the gift-bag popup.
enum class GainSource : std::uint8_t {
    TreeHarvest = 1,
    StageAward = 2,
    Plain = 3,
    DialReset = 4,
    DialPrize = 5,
    Incense = 7,
    TreasureBox = 8,
    Plain9 = 9,
    Plain11 = 11,
    Plain14 = 14,
    DailyTask = 16,
    MainTask = 17,
    Plain20 = 20,
};

// A backpack's slots have the keys from its first one up.
inline constexpr int kPackSize = 100;
inline constexpr int kFirstGoodsKey = 1000;
inline constexpr int kFirstSkillKey = 2000;
inline constexpr int kFirstEquipKey = 3000;
inline constexpr int kFirstCardKey = 6000;
inline constexpr int kFirstFragmentKey = 7000;
/// In a line-up place: nothing there. In a gain: show the item, but do not store it.
inline constexpr int kNoKey = 255;

constexpr bool isFragmentKey(int key) {
    return key >= kFirstFragmentKey && key <= 7999;
}

inline constexpr int kPlaceCount = 6;
inline constexpr int kSkillsPerPlace = 2;
inline constexpr int kEquipsPerPlace = 3;
inline constexpr int kHelpersPerPlace = 4;

inline constexpr int kMaxStamina = 120;
inline constexpr int kMaxEnergy = 10;
inline constexpr int kMaxVipLevel = 10;
inline constexpr int kMaxStageStars = 3;

inline constexpr std::uint32_t kFirstCommonArea = 1000;
inline constexpr std::uint32_t kFirstEliteArea = 2000;
inline constexpr std::uint32_t kLastEliteArea = 2999;

}  // namespace tavik
