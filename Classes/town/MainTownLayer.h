#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "town/BuildingLayer.h"
#include "town/SubMenu.h"
#include "town/TownFunctions.h"

namespace tavik {

/// A touch has ended somewhere else than on a building: the next frame closes the sub-menus.
inline bool g_bIsTouchOtherPlace = false;

/// The town screen: three layers of scenery that scroll with parallax, eight buildings and two rows of buttons.
class CMainTownLayer : public Layer {
public:
    /// The bottom menu is shown.
    static inline bool m_bIsTurnOn = false;
    /// Where the next town opens its strip.
    static inline float m_fMiddleOffset = 0;

    bool init() override;
    void update(float seconds) override;
    void onExit() override;

    /// Until its last button is built, the town takes no touch.
    bool isLoading() const { return m_pVirtualButton.get() != nullptr; }
    /// A building or a menu button; null until it is built.
    CCButton* buttonOf(TownId id) const;

    /// Shows the player's badges anew.
    void resetMsg();
    void resetBuildingLv(TownId id, int level);
    void playNewBuildingAnimation(TownId id);
    void resetPavilionNumber();

private:
    enum class PavilionReward { Coins = 1, Premium = 2 };

    // Scenery and menus: MainTownLayer.cpp
    void addScenery();
    void addClouds();
    void _initBottomBar();
    void _loadUiWithFrame();
    void _loadTopUI(TownId id);
    void _loadBottomUI(TownId id);
    /// Once a frame: the parallax, and the clouds drift.
    void moveScenery();
    /// The front and back layers keep in step with the strip.
    void followStrip();
    Node* parentOf(TownId id) const;
    bool acceptsTap(TownId id) const;
    void _topButtonClick(TownId id);
    void _menuButtonClick(TownId id);
    void _switchButtonClick();

    // MainTownBuildings.cpp
    void _loadBuilding(TownId id);
    void _loadBuildingAnimation(TownId id, CCButton* building);
    void furnishMine(CCButton* mine);
    void furnishAltar(CCButton* altar);
    void _buildingClick(TownId id);
    void _mine();
    void _altar();
    void closeSubMenus();

    // MainTownPavilion.cpp
    void furnishPavilion(CCButton* pavilion);
    void addPavilionBox(Node* pavilion);
    void _pavilion();
    void closePavilion();
    void _updateCDTime();
    void _pavilionPowerment();
    void _powerAnimation();
    void _powerUpdate();
    static std::int64_t _pavilionReward(PavilionReward kind);

    // MainTownGuide.cpp
    static void _newFunction();
    void _processPilot();
    void _breakGuide();
    void guideToFriends();
    void guideToAltar();
    void guideToSummoning();
    /// At stage `from` of the pavilion's hint, shows that step of it and goes on to stage `to`.
    static void advancePavilionHint(WeakGuide from, int step, WeakGuide to);
    static void dropWeakGuide();

    Ref<CCButton> m_pVirtualButton;
    int m_nLoadIndex = 0;

    Ref<CBuildingLayer> m_pBuildingLayer;
    Ref<Node> m_pMiddleLayer;
    Ref<Node> m_pFrontLayer;
    Ref<Node> m_pBackLayer;
    std::vector<Ref<Node>> m_pClouds;
    Ref<Node> m_pBottomMenu;
    Ref<Node> m_pHub;

    SubMenu m_mineMenu;
    SubMenu m_altarMenu;
    SubMenu m_pavilionMenu;
    Ref<CCButton> m_summonButton;
    Ref<CCButton> m_chargeButton;
    Ref<CCButton> m_harvestButton;

    Ref<Node> m_pavilionBox;
    Ref<Label> m_cooldown;
    Ref<Label> m_charges;
    Ref<Label> m_coinReward;
    Ref<Label> m_premiumReward;

    Ref<Node> m_pChargeFrame;
    Ref<Progress> m_pChargeBar;
    Ref<Node> m_pChargeLight;
    float m_fChargePercent = 0;
};

}  // namespace tavik
