/*
 * Builds a modal warning with two ways out: the close button only dismisses it, while the continue
 * button dismisses it and hands the kept challenge button to the stage list's processFightBtn.
 * That call enters behind the backpack check of btnChallengeCallBack, so the same warning does not
 * come up again.
 */
#include "stages/PackageMsg.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "stages/TollgateListLayer.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;
constexpr int kButtonPriority = -129;

}  // namespace

bool CPackageMsg::init() {
    Layer::init();
    _loadUI();
    return true;
}

void CPackageMsg::_loadUI() {
    Node* panel = openModal(emptySprite(), {.priority = kPriority, .z = 2, .fadeDim = false});
    place(panel, sprite("ui/tipsBg.png"));
    place(panel, sprite("ui/tishikuang.png"), {-1, 204});
    place(panel, getLabel(text("P_TISHI"), 32, kCream, {}, Align::Centre, kArial), {-3, 203}, {.z = 10});
    place(panel, nineSlice("ui/promptBoxBg1.png", {340, 190}), {0, 23});
    place(panel, getLabel(text("PACKAGE_FULL"), 20, kCream, {}, Align::Centre, kArial), {0, 45}, {.z = 10});
    place(panel, getLabel(text("PACKAGE_FULL_FIGHT"), 20, kCream, {}, Align::Centre, kArial), {0, 11}, {.z = 10});
    const ButtonOptions goOn{.caption = text("P_CONTINUE"), .priority = kButtonPriority};
    place(panel,
          getButton(
              kPlainButton, [this] { _startFight(); }, goOn),
          {0, -128});
    place(panel, getButton(kCloseButton, [this] { _runAnimation(); }, {.priority = kButtonPriority}), {235, 175});
}

void CPackageMsg::_runAnimation() {
    animate(dim(), fadeTo(0.3f, 0));
    exit();
}

void CPackageMsg::_startFight() {
    _runAnimation();
    auto* challenge = dynamic_cast<CCButton*>(m_sender.get());
    // The fight goes on only if the stage list is still there, the sender is a CCButton and the
    // mode is BeforeStageFight. In other cases the continue button does no more than close the
    // warning.
    if (CTollgateListLayer* stages = scene().getTollgateListLayer();
        stages && challenge && m_mode == PackWarning::BeforeStageFight) {
        stages->processFightBtn(challenge);
    }
}

}  // namespace tavik
