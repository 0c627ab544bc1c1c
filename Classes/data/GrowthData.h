#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cards/GrowthRules.h"
#include "core/ScreenArguments.h"
#include "data/ReplyCache.h"

// The last answers to the requests of the card growth screens.
namespace tavik {

struct TrainChange {
    enum class Sign : std::uint8_t { Subtract = 0, Add = 1 };

    Sign sign = Sign::Subtract;
    std::uint32_t amount = 0;
};

struct CCardTrainData : ReplyCache<CCardTrainData> {
    bool result = false;
    int cardId = 0;
    int cardKey = 0;
    std::array<TrainChange, 3> changes{};  ///< Attack, defence and life.
    int spareValue = 0;
    int potentialAfter = 0;
    std::uint32_t premiumAfter = 0;
};

/// What one level brought.
struct CCardUpgradeInfo {
    int hp = 0;
    int attack = 0;
    int defence = 0;
};

struct CCardUpgradeData : ReplyCache<CCardUpgradeData> {
    bool result = false;
    int cardId = 0;
    int cardKey = 0;
    int levelsGained = 0;
    std::uint32_t exp = 0;
    int nextExp = 0;
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
    std::uint32_t hp = 0;
    int potential = 0;
    std::vector<CCardUpgradeInfo> levels;
};

struct CardAdvancedUIData : ReplyCache<CardAdvancedUIData> {
    int cardKey = 0;
    int cardIdAfter = 0;
    int hpGain = 0;
    int attackGain = 0;
    int defenceGain = 0;
    std::array<int, kPromotionMaterials> materialIds{};
    int skillId = 0;
    GrowthEntrance entrance = GrowthEntrance::None;  ///< Not part of the reply, which therefore clears it.
};

struct CPotentialUseData : ReplyCache<CPotentialUseData> {
    bool result = false;
    int cardKey = 0;
    int potential = 0;
};

// No reply is routed to these two, and no screen gives their values a meaning.
struct CSkillUpData : ReplyCache<CSkillUpData> {
    std::array<std::uint8_t, 3> values{};
};

struct CEquipUpData : ReplyCache<CEquipUpData> {
    std::array<std::uint32_t, 4> values{};
};

}  // namespace tavik
