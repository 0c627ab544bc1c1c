#pragma once

#include "engine/Layer.h"
#include "town/MainTownLayer.h"
#include "town/PlayerMessage.h"

namespace tavik {

/// The root of the town: the player panel over the town screen.
class CBaseLayer : public Layer {
public:
    /// Null during the opening story, whose screen is then shown in the town's place.
    static CBaseLayer* create() { return createNode<CBaseLayer>(); }

    bool init() override;
    void onExit() override;
    void keyBackClicked() override;

    void showNotice();

    // Both are null once the town has left the stage.
    Ref<CPlayerMessage> m_pPlayerMessage;
    Ref<CMainTownLayer> m_pMainTownLayer;

private:
    static void demonstration(int step);
    void _playerMusic();
};

/// The two parts of the town; null while another screen is shown.
CMainTownLayer* shownTown();
CPlayerMessage* shownPlayerPanel();

}  // namespace tavik
