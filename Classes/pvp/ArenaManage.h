#pragma once

#include <array>
#include <memory>

#include "data/DefierData.h"
#include "engine/Engine.h"

namespace tavik {

class CCButton;

// The arena: the player's standing, what a fight brings, and the challengers of the chosen type.
class CArenaManage : public Layer {
public:
    bool init() override;

    void renewAllUi();
    void renewVigorModule();
    void renewCanGainModule();
    void loadBuyFightNumberUi(int bought, int remaining);

private:
    struct GainColumn {
        Ref<Label> prestige;
        Ref<Label> points;
    };

    void addStanding();
    void addGains();
    void addButtons();
    void _selectType(ArenaType type);
    void _awardCall();
    static void exit();

    std::shared_ptr<CDefierData> m_data;
    Ref<Label> m_challengesLeft, m_rank, m_points, m_prestige, m_energy;
    Ref<Progress> m_energyBar;
    GainColumn m_win, m_defeat;
    std::array<Ref<CCButton>, 3> m_tabs;
    Ref<Node> m_challengers;
};

// Shows the arena and asks for the challengers of the type that its data holds.
void enterArena();

}  // namespace tavik
