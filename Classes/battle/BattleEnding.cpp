// The battle screen's verdict, and its report of the outcome.
#include "battle/ControllableFightLayer.h"
#include "battle/FightReport.h"
#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Director.h"
#include "widgets/Guide.h"

namespace tavik {

void CControllableFightLayer::_fightOver() {
    constexpr int kOpeningFightShownStep = 3;
    // Back to normal speed first, so that the wait for drops below is in real seconds.
    director().setTimeScale(1);
    unschedule(&CControllableFightLayer::_updateLayer);
    // This tutorial step returns to the main screen without a verdict or a report.
    if (player().guideStep == kOpeningFightShownStep) {
        return scene().replaceMain();
    }
    // A second for each drop that can still be picked up.
    if (const int drops = fight().g_iCoinStoneNum; drops > 0) {
        return scheduleOnce(&CControllableFightLayer::_showResult, static_cast<float>(drops));
    }
    _showResult();
}

void CControllableFightLayer::_showResult() {
    constexpr Colour kDark{6, 6, 6};
    constexpr int kShadePriority = -1;
    removeSprogPilot(this);      // the last blow may have begun a lesson
    director().setTimeScale(1);  // the speed button worked until now

    ColourLayer* shade = place(this, colourLayer(kDark, 0), {}, {.z = kShadeZ});
    shade->claimTouches(kShadePriority);
    // The three timelines start together: the verdict appears at 0.7 and settles at 1.05, and the
    // curtain begins to close at 1.55 and is shut at 1.85. The outcome is reported only then, so a
    // change to one delay affects how it fits with the others.
    shade->run(sequence(delay(0.7f), fadeTo(0.001f, 196)));

    animate(place(this, sprite(m_won ? "ui/victory.png" : "ui/lose.png"), kWindowCentre,
                  {.z = kVerdictZ, .scale = 4, .visible = false}),
            sequence(delay(0.7f), showSelf(), scaleTo(0.2f, 1), scaleTo(0.1f, 1.3f), scaleTo(0.05f, 1)));

    place(this, colourLayer(kDark, 0), {}, {.z = kCurtainZ})->run(sequence(delay(1.55f), fadeIn(0.3f), call([this] {
                                                                               _requestGain();
                                                                           })));
    _playEffect();
}

void CControllableFightLayer::_playEffect() {
    sound().playEffct("zhuang.mp3");
}

// The last step of the ending, run by the curtain's sequence once the fade is done.
void CControllableFightLayer::_requestGain() {
    reportFight(m_team->fightType, m_won, m_team->ownAlive);
}

}  // namespace tavik
