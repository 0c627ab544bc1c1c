#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What feeding a card or a skill brings and costs.
namespace tavik {

inline constexpr int kCardLevelsPerPlayerLevel = 2;
inline constexpr int kPromotionMaterials = 5;
inline constexpr int kMostSkillMaterials = 5;

// The skill that an upgrade is about: a card's innate one, or one of the skill backpack.
enum class SkillType : std::uint8_t { Innate = 0, Backpack = 1 };

struct NeedExpWithLv_ {
    int level = 0;
    std::uint32_t needExp = 0;  // from this level to the next
};

// The experience that each level of a card asks for, up to its cap. Every `exp` counts from the start of `level`.
class ExpTable {
public:
    struct Reach {
        int level = 0;
        std::uint32_t rest = 0;
    };

    ExpTable() = default;
    ExpTable(int quality, int maxLevel);

    // Nothing when the experience covers even the last level.
    std::optional<Reach> walk(int level, std::uint32_t exp) const;
    // 0 beyond the cap.
    std::uint32_t getExpByLv(int level) const;
    int getLvByExp(int level, std::uint32_t exp) const;
    // Never above what the player's level allows.
    int getLvByExp2(int level, std::uint32_t exp, int playerLevel) const;
    // The percentage of the level reached.
    std::uint32_t getUpFinishExp(int level, std::uint32_t exp, int playerLevel) const;

private:
    int m_quality = 0;
    std::vector<NeedExpWithLv_> m_levels;
};

// The coins for feeding one experience pill.
int feedingCost(int pillIndex);

// The experience that a skill gives as a material.
int skillOffer(int baseValue, int level);
// Paid only when the skill reaches its next level.
std::int64_t skillLevelCost(int baseValue, int level);

}  // namespace tavik
