#pragma once

#include <memory>

#include "core/ScreenArguments.h"
#include "engine/Node.h"

namespace tavik {

class CFightCardTeamData;

/// One battle from its start to its end: the fight's state, its screen and its worker. The scene holds it until
/// `releaseFightManager`, which every full-screen switch calls.
class CFightManager final : public Node {
public:
    /// Replaces whatever the scene shows with the battle.
    CFightManager(FightMode mode, std::shared_ptr<CFightCardTeamData> team);
    ~CFightManager() override;

    /// Stops the worker and takes the screen off the stage. The screen and the team data last as long as this object,
    /// so the screen may end the battle from one of its own calls.
    void finish();

private:
    void openScreen();
    void replaceStartFight(bool boss);

    std::shared_ptr<CFightCardTeamData> m_team;
    Ref<Node> m_screen;
    bool m_finished = false;
};

}  // namespace tavik
