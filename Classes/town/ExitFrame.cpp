/*
 * Dresses the two-button frame of the base class as the question whether to leave the game.
 * determine ends the game, while clearLayer takes the popup away.
 */
#include "town/ExitFrame.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "login/Login.h"
#include "login/LoginScene.h"

namespace tavik {
namespace {

constexpr int kPriority = -130;

}  // namespace

bool CExitFrame::init() {
    Layer::init();
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    adjustButtonPos();
    hintFontUi();
    return true;
}

void CExitFrame::adjustButtonPos() {
    restyle(confirmButton(), kGreenButton, "P_QUEDING", {-115, -110});
    restyle(closeButton(), kGreenButton, "P_QUXIAO", {120, -110});
}

void CExitFrame::hintFontUi() {
    constexpr Size kBox{380, 150};
    place(frame(), nineSlice("ui/promptBoxBg1.png", kBox), {0, 40});
    place(frame(), getLabel(text("J_EXITGAME"), 22, kWhite, {kBox.width - 20, 80}), {0, 12});
}

void CExitFrame::determine() {
    host().exitGame();
    director().end();
}

void CExitFrame::clearLayer() {
    // The main scene and the login scene each have a pointer to such a popup, so both are cleared,
    // whichever one opened it. Removal comes last, as it may destroy this object.
    scene().setExitFrame(nullptr);
    CLogin::Get()->GetLoginScene()->setExitFrame(nullptr);
    removeFromParent();
}

}  // namespace tavik
