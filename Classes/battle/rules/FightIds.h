#pragma once

#include <cstdint>

#include "data/Kinds.h"

// The vocabulary of a battle: slots, and the skill and effect ids that carry their meaning in their digits.
namespace tavik {

constexpr bool inRange(int id, int first, int last) {
    return id >= first && id <= last;
}

/// The server computes these fights and the client replays them.
constexpr bool isReplayed(FightType type) {
    return type == FightType::Opening || type == FightType::Arena || type == FightType::Plunder ||
           type == FightType::TeamDungeon;
}

// Slots 1-6 are the player's side and 7-12 the enemy's. The first three of each side are its front row.
inline constexpr int kSlotCount = 12;
inline constexpr int kSideSize = 6;
inline constexpr int kRowSize = 3;

constexpr bool isSlot(int slot) {
    return inRange(slot, 1, kSlotCount);
}
constexpr bool isOwnSlot(int slot) {
    return slot <= kSideSize;
}
constexpr int firstAllyOf(int slot) {
    return isOwnSlot(slot) ? 1 : kSideSize + 1;
}
constexpr int firstOpponentOf(int slot) {
    return isOwnSlot(slot) ? kSideSize + 1 : 1;
}

// The steps of a fight that are not a slot's turn.
inline constexpr int kRoundEndStep = -2;
inline constexpr int kFightOverStep = -10;

inline constexpr int kLastRound = 29;
inline constexpr int kFullRage = 100;

/// The first stage after the tutorial, which teaches picking up drops.
inline constexpr std::uint32_t kDropLessonFight = 100101;

enum SkillId : int {
    kNormalAttack = 1000,
    kSkillSetDefence = 7001,
    kSkillSetAttack = 7002,
    kSkillFlatShield = 7003,
    kSkillPercentShield = 7004,
    kSkillTaunt = 7017,
    kSkillRevive = 7101,
};

constexpr bool isPassiveSkill(int id) {
    return inRange(id, 3000, 3999);
}
constexpr bool isRageSkill(int id) {
    return id >= 6000;
}
constexpr bool isStatSkill(int id) {
    return inRange(id, 7000, 7999);
}
constexpr bool isHealingSkill(int id) {
    return inRange(id, 8000, 8999);
}
constexpr bool isDamagingSkill(int id) {
    return inRange(id, 1000, 2999) || inRange(id, 9000, 9999);
}

enum EffectId : int {
    kNoEffect = 0,
    kEffectSleep = 1001,  ///< A hit ends it.
    kEffectAttackChanged = 4000,
    kEffectDefenceChanged = 4100,
    kEffectFlatShield = 4200,
    kEffectPercentShield = 4300,
    kEffectTaunt = 4400,
    kEffectLifeSteal = 5000,
    kEffectCleanse = 6000,
    kEffectDispel = 6010,
};

constexpr bool isDisablingEffect(int id) {
    return inRange(id, 1000, 1999);
}
constexpr bool isDamageOverTime(int id) {
    return inRange(id, 2000, 2999);
}
/// It acts once and is not kept on the card.
constexpr bool isInstantEffect(int id) {
    return inRange(id, 5000, 6999);
}

}  // namespace tavik
