#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "core/ScreenArguments.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CFightCardIcon;
class CFightCardManager;
class CFightCardTeamData;

/// The screen of every battle: the field, the bars around it, and the way out when the fight is over.
class CControllableFightLayer : public Layer {
public:
    explicit CControllableFightLayer(std::shared_ptr<CFightCardTeamData> team);

    bool init() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void keyBackClicked() override;

    void setCoinLabel(std::uint32_t copper);
    void setStoneLabel(std::uint32_t stones);
    void setRoundsLabel(int round);

private:
    enum Z { kFieldZ = 1, kInterfaceZ = 30, kShadeZ, kVerdictZ, kCurtainZ };

    // ControllableFightLayer.cpp: the layout and its refresh
    /// Waits for the opening splash, and that much longer.
    Action afterIntro(float seconds) const;
    void _initUINode(Node* interface);
    void _initTopBar(Node* interface);
    void _initPriority(Node* interface);
    void _initCoinAndFightMsg(Node* interface);
    void _initBottomBar(Node* interface);
    void _initShadow(Node* interface);
    void _initCardIcon(Node* interface);
    void _updateLayer();
    void refreshIconsAndCounters();
    void showLessonHint();

    // BattleControls.cpp
    void _initSpeedAndFightButton(Node* interface);
    void _speedSwitch();
    void _modelSwitch();

    // BattleEnding.cpp
    void _fightOver();
    void _showResult();
    void _playEffect();
    void _requestGain();

    std::shared_ptr<CFightCardTeamData> m_team;
    Ref<CFightCardManager> m_director;
    std::map<int, Ref<CFightCardIcon>> m_icons;  ///< By slot.
    Ref<Label> m_coinLabel;
    Ref<Label> m_stoneLabel;
    Ref<Label> m_roundsLabel;
    Ref<CCButton> m_speedButton;
    Ref<CCButton> m_controlButton;
    bool m_won = false;
};

}  // namespace tavik
