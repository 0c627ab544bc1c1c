/*
 * Builds the root layer of the town, or sends the player to a screen of the opening story instead.
 * While the guide step is one of the story's, init puts up that screen and fails, so that no town
 * is created; otherwise it adds the two parts and waits for the right moment to start the music.
 * Other code reaches the parts through shownTown and shownPlayerPanel, which ask the scene for the
 * current root.
 */
#include "town/BaseLayer.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Audio.h"
#include "events/XuMiBeadPilot.h"
#include "login/GameNotice.h"

namespace tavik {
namespace {

// Values of the player's guide step. They start at 1 because init takes 0 for no guide at all; a
// step above kBeadEnding is left to the town, which is then built as usual.
enum StoryStep { kFirstTalk = 1, kFirstFight, kSecondTalk, kBeadOpening, kBeadEnding };

}  // namespace

bool CBaseLayer::init() {
    Layer::init();
    if (const int step = player().guideStep; step != 0) {
        scene().releaseFightManager();
        if (step <= kBeadEnding) {
            demonstration(step);
            return false;
        }
    }
    Node* ground = place(this, colourLayer(kWhite, 255));
    // A part whose init fails stays held, but is not shown.
    m_pPlayerMessage = make<CPlayerMessage>();
    if (m_pPlayerMessage->init()) {
        // The panel is added before the town screen, so it needs the higher z to stay on top.
        place(ground, m_pPlayerMessage.get(), {}, {.z = 1});
    }
    m_pMainTownLayer = make<CMainTownLayer>();
    if (m_pMainTownLayer->init()) {
        place(ground, m_pMainTownLayer.get());
    }
    // Checks every 0.2 seconds for about 14 seconds; _playerMusic ends the checks itself once it
    // has started the town's music.
    schedule(&CBaseLayer::_playerMusic, 0.2f, {.repeat = 70});
    setKeysEnabled(true);
    return true;
}

void CBaseLayer::demonstration(int step) {
    switch (step) {
        case kFirstTalk: return scene().replaceTalk(1, 0, 0);
        case kFirstFight: return scene().replaceFight(FightMode::Replay);
        case kSecondTalk: return scene().replaceTalk(2, 0, 0);
        case kBeadOpening: return scene().replaceXuMiBeadPilot();
        // The pilot screen has to be put up first, as end() is called on the one the scene then
        // holds.
        case kBeadEnding: scene().replaceXuMiBeadPilot(); return scene().getXuMiBeadPilot()->end();
        default: return;
    }
}

// The previous screen's music may play to its end first.
void CBaseLayer::_playerMusic() {
    if (!audio::isMusicPlaying()) {
        sound().playBgMscByTag(kTownMusic, true, true);
        unschedule(&CBaseLayer::_playerMusic);
    }
}

void CBaseLayer::onExit() {
    Layer::onExit();
    m_pPlayerMessage = nullptr;
    m_pMainTownLayer = nullptr;
}

void CBaseLayer::keyBackClicked() {
    scene().exitFrameAffirm();
}

void CBaseLayer::showNotice() {
    addChild(CGameNotice::create(), CGameNotice::kZ, CGameNotice::kTag);
}

CMainTownLayer* shownTown() {
    const CBaseLayer* root = scene().getBaseLayer();
    return root ? root->m_pMainTownLayer.get() : nullptr;
}

CPlayerMessage* shownPlayerPanel() {
    const CBaseLayer* root = scene().getBaseLayer();
    return root ? root->m_pPlayerMessage.get() : nullptr;
}

}  // namespace tavik
