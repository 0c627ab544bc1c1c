#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Pack.h"
#include "data/Records.h"

namespace tavik {

class CPackage;

struct USERDATA {
    // From the login reply
    int roleId = 0;  ///< 0 while the account has no role.
    std::string name;
    std::uint32_t userId = 0;
    std::string paymentText;
    std::uint32_t openedArea = 0;  ///< The highest area opened.
    std::uint32_t nextArea = 0;    ///< The area that may be opened now; 0 for none.
    std::uint32_t eliteArea = 0;   ///< The highest elite area opened.
    std::uint32_t nextEliteArea = 0;
    int guideStep = 0;  ///< The tutorial: 1 to 5 the opening story, 6 to 16 the town, 0 when it is over.
    GuideState guideState = GuideState::None;

    // From the player update
    int level = 0;
    std::uint32_t exp = 0;
    std::uint32_t nextExp = 0;
    std::uint32_t coins = 0;
    std::uint32_t premium = 0;
    int friendship = 0;
    int prestige = 0;
    int prestigeHistory = 0;  ///< All that was ever earned.
    int stamina = 0;
    int energy = 0;
    int staminaUsesLeft = 0;  ///< Restoring goods that may still be used today.
    int energyUsesLeft = 0;
    int firstStrike = 0;
    int mineLevel = 0;
    int vipLevel = 0;
    std::uint16_t vipGiftsClaimed = 0;  ///< Bit 0 is the gift of VIP 10, bit 9 that of VIP 1.
    int vipPercent = 0;
    int vipAmountToNext = 0;

    /// The sum over the line-up's places.
    std::uint32_t totalPower = 0;

    // Occupied slots, kept by the functions of Backpacks.h
    int cardCount = 0;
    int equipCount = 0;
    int goodsCount = 0;
    int skillCount = 0;
    int fragmentCount = 0;
};

/// The pavilion's tree.
struct TREEDATA {
    int level = 0;
    int charges = 0;
    int chargesNeeded = 0;
    int spareValue = 0;
    std::uint32_t cooldownSeconds = 0;
    int chargePermit = 0;  ///< 0 refuses a charge.
};

/// What the tree's next level asks and brings.
struct TREEUPLVDATA {
    int requiredLevel = 0;
    std::uint32_t coinCost = 0;
    int chargesNeeded = 0;
    std::uint32_t harvestCoins = 0;
    std::uint32_t harvestPremium = 0;
};

/// The badges of the town's buttons: 0 when there is nothing new.
struct PlayerBadges {
    int rewards = 0;  ///< The tens flag login rewards, the units new-server rewards.
    int spare = 0;
    int tasks = 0;
    int mail = 0;
    int friends = 0;
};

/// The client's copy of the logged-in player. Main thread only.
class CUser {
public:
    static CUser* Get();

    USERDATA& GetUserData() { return m_data; }
    PlayerBadges& getPlayerMsg() { return m_badges; }
    /// Place 1 to 6 of the line-up; null for any other number.
    FORMATION_PLAYER* GetFormation(int place);

    Pack<ARTICLEDATA>& GetArticlePackMap() { return m_goods; }
    Pack<SKILLDATA>& GetSkillPackMap() { return m_skills; }
    Pack<EQUIPDATA>& GetEquipPackMap() { return m_equips; }
    Pack<CARDDATA>& GetCardPackMap() { return m_cards; }
    Pack<ARTICLEDATA>& GetHolyMonsterPackMap() { return m_holyMonsters; }
    Pack<ARTICLEDATA>& getSoulPackMap() { return m_souls; }
    Pack<SKILLDATA>& getBaseSkillPackMap() { return m_baseSkills; }
    Pack<ARTICLEDATA>& getDebrisPackMap() { return m_fragments; }

    TREEDATA GetTree() const { return m_tree; }
    TREEUPLVDATA GetTreeUpLvData() const { return m_treeUpgrade; }
    void updateTree(const TREEDATA& tree) { m_tree = tree; }
    void resetChargeTimes(int charges) { m_tree.charges = charges; }

    /// Counts the light hints shown; the server never hears of it.
    int getGuideCount() const { return m_guideCount; }
    void setGuideCount(int count) { m_guideCount = count; }

    // Reply parsers. The page flag that follows a list is the caller's to read.
    /// Returns -1, having read one byte, when the account has no role; else 0.
    int copyLoginPackage(CPackage& in);
    void copyUpdatePackage(CPackage& in);
    void copyBadges(CPackage& in);
    void copySkillPackage(CPackage& in);
    void copyEquipPackage(CPackage& in);
    void copyArticlePackage(CPackage& in);
    void copyCardPackage(CPackage& in);
    void copySoulPackage(CPackage& in);
    void copyHolyMonsterPackage(CPackage& in);
    void copyBaseSkillPackage(CPackage& in);
    void copyFormaPackage(CPackage& in);
    void copyTreePackage(CPackage& in);
    void upLvTree(CPackage& in);
    void chargeTree(CPackage& in);
    void upLvTreeUI(CPackage& in);

    // The login download comes before the tables: these fill in its records afterwards.
    void updateCards();
    void updateSkill();
    void updateBaseSkill();
    void updateItem();
    void updataDebris();
    void updateSoul();
    void updateEquip();
    void updateHolyMonster();
    /// Builds each card's list of helpers from the helpers' links. Once per login.
    void recodeHelperIdx();

    /// Frees the cards, skills and equipment of the line-up's places.
    void resetCardStatus();

    // None of the following changes the counts of the player record.
    void initAllBackpack();
    void deleteGoodsBakePack() { m_goods.clear(); }
    void deleteSkillPack() { m_skills.clear(); }
    void deleteEquipPack() { m_equips.clear(); }
    void deleteCardPack() { m_cards.clear(); }
    void deleteSoulPack() { m_souls.clear(); }
    void deleteBaseSkillPack() { m_baseSkills.clear(); }
    void freeAllPackage();
    // Each is false for an occupied slot; goods and souls of the same id are then added to its stack.
    bool InsertArticle(const ARTICLEDATA& goods, int key);
    bool InsertSoul(const ARTICLEDATA& soul, int key);
    bool InsertSkill(const SKILLDATA& skill, int key);
    bool InsertEquip(const EQUIPDATA& equip, int key);
    bool InsertCard(const CARDDATA& card, int key);

private:
    CUser() = default;

    void setWearer(const FORMATION_PLAYER& place, int cardKey);

    USERDATA m_data;
    Pack<ARTICLEDATA> m_goods;
    Pack<SKILLDATA> m_skills;
    Pack<EQUIPDATA> m_equips;
    Pack<CARDDATA> m_cards;
    Pack<ARTICLEDATA> m_holyMonsters;
    Pack<ARTICLEDATA> m_souls;
    Pack<SKILLDATA> m_baseSkills;
    Pack<ARTICLEDATA> m_fragments;
    TREEDATA m_tree;
    TREEUPLVDATA m_treeUpgrade;
    PlayerBadges m_badges;
    int m_guideCount = 0;
};

inline USERDATA& player() {
    return CUser::Get()->GetUserData();
}

}  // namespace tavik
