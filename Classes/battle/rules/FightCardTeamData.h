#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "battle/rules/FightIds.h"
#include "engine/Geometry.h"

namespace tavik {

class CPackage;

/// An effect that lasts on a card. One rebuilt from a replayed round end has only its id.
struct EXTRAEFFECT {
    int source = 0;  ///< The slot that applied it.
    int roundsLeft = 0;
    int value = 0;  ///< Of the hit that applied it.
};

struct FightSkill {
    std::uint16_t id = kNormalAttack;
    std::uint16_t basePower = 0;
    std::uint16_t power = 0;
    int level = 0;
    std::uint16_t rate = 0;  ///< Percent: the chance of the extra effect, or the strength of a stat skill.
};

/// One card in a battle slot.
struct TEAMDATA {
    int cardId = 0;
    int slot = 0;
    Profession type = Profession::None;
    bool boss = false;

    std::uint32_t maxHp = 0;
    std::uint32_t baseHp = 0;  ///< Before the passive skills.
    int hp = 0;
    bool alive = true;  ///< After a revival it stays false until `commitAction`.
    std::uint32_t baseAttack = 0;
    int attack = 0;
    std::uint32_t baseDefence = 0;
    int defence = 0;
    int flatReduction = 0;
    int reductionPercent = 0;  ///< Of skill damage.
    std::uint16_t crit = 0;
    std::uint16_t dodge = 0;
    std::uint16_t hitBonus = 0;
    std::uint16_t attackPercent = 0;
    std::uint16_t defencePercent = 0;
    int rage = 0;
    std::map<int, EXTRAEFFECT> effects;
    std::array<FightSkill, 4> skills;  ///< The rage skill, then those of rounds 1, 2 and 3.
    bool dropped = false;
    bool rageGained = false;  ///< In the current action.

    Point position;
    float scale = 0;
    int zOrder = 0;
    std::string pictureName;
    std::string iconPath;
    std::string name;
    int quality = 0;
    int attackStyle = 0;

    bool isLiving() const { return hp > 0; }
    bool isHealer() const { return type == Profession::Treat; }
    bool hasRageSkill() const { return skills[0].id != kNormalAttack; }
    /// What the life bar shows, 0 to 100.
    float lifePercent() const { return lifeRatio() * 100; }
    float lifeRatio() const { return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0; }
    /// The first of its skills with that id, or null.
    const FightSkill* findSkill(int id) const;
};

enum class FirstMover : std::uint8_t { Player = 1, Enemy = 2 };

struct RageGains {
    int normalAttack = 0;
    int passiveSkill = 0;  ///< For each, at the start of the battle.
    int skill = 0;
    int kill = 0;
};

/// The set-up of one fight, and its cards as the fight changes them.
class CFightCardTeamData {
public:
    /// The copper and stones picked up in the running battle. Main thread only.
    static inline std::uint32_t getCoin = 0;
    static inline std::uint32_t getStone = 0;

    CFightCardTeamData();

    /// Reads the fight-teams reply into a fresh object.
    void getTeamData(CPackage& in);
    /// Puts a card into its slot, in place of any other, at full strength. One without a real slot is ignored.
    void addCard(TEAMDATA card);
    /// Looks every card's pictures and name up again, for teams that arrived before the card table was loaded.
    void completeCards();

    /// Null for an empty slot, and for a number that is no slot.
    TEAMDATA* card(int slot);
    const TEAMDATA* card(int slot) const;
    /// Null unless the slot's card has life left.
    TEAMDATA* livingCard(int slot);
    int& aliveOnSideOf(int slot) { return isOwnSlot(slot) ? ownAlive : enemyAlive; }

    /// Where a slot lies on the battlefield, whether or not it holds a card.
    static Point positionOf(int slot);

    std::uint32_t fightId = 0;
    FightType fightType = FightType::Opening;
    int sceneId = 0;
    bool boss = false;
    int enemyPriority = 0;
    FirstMover firstMover = FirstMover::Player;
    std::uint32_t stonePool = 0;
    std::uint32_t copperPool = 0;
    RageGains rageGains;
    int ownAlive = 0;
    int enemyAlive = 0;

private:
    std::array<std::optional<TEAMDATA>, kSlotCount> m_slots;
};

}  // namespace tavik
