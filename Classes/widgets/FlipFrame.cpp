/*
 * Builds a modal panel with an OK and a close button, which both call `exit`. `create` builds the
 * empty frame, and `loadUi` then fills in the three texts. If the guide is at its holy monster
 * step on opening, closing moves it on to the altar.
 */
#include "widgets/FlipFrame.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"

namespace tavik {
namespace {

constexpr int kPriority = -132;
// One below the layer's own priority, so that the buttons get a touch before the layer does.
constexpr int kButtonPriority = -133;
constexpr int kHolyPilot = 120;
constexpr int kResultStep = 6;

}  // namespace

bool CFlipFrame::init() {
    Layer::init();
    // Remembered for `clearLayer`, which goes by the state at opening even if the guide has moved
    // on since.
    m_guided = player().guideState == GuideState::HolyMonster;
    if (m_guided) {
        scene().loadPilotUi(kHolyPilot, kResultStep, true);
    }
    loadFlipFrame();
    return true;
}

void CFlipFrame::loadFlipFrame() {
    Node* panel = openModal(sprite("ui/tipsBg.png"),
                            {.priority = kPriority, .at = {480, 325}, .z = 2, .shadeZ = 1, .tagged = true});
    const auto close = [this] { exit(); };
    place(panel, sprite("ui/tishikuang.png"), {268, 410});
    place(panel, getButton(kGreenButton, close, {.caption = text("P_QUEDING"), .priority = kButtonPriority}),
          {268, 75});
    place(panel, nineSlice("ui/promptBoxBg1.png", {445, 125}), {268, 200});
    place(panel, getButton(kCloseButton, close, {.priority = kButtonPriority}), {480, 360});
}

// Adds new labels on each call and replaces none, so call it once per popup.
void CFlipFrame::loadUi(std::string_view title, std::string_view headline, std::string_view details) {
    place(frame(), getLabel(title, 32, kCream, {180, 80}), {263, 395});
    place(frame(), getLabel(headline, 26, kCream, {500, 80}), {263, 265});
    place(frame(), getLabel(details, 22, kWhite, {420, 80}, Align::Left), {280, 172});
}

void CFlipFrame::clearLayer() {
    // Copied first, since `removeFromParent` may destroy the layer and `m_guided` with it.
    const bool guided = m_guided;
    removeFromParent();
    if (guided) {
        player().guideState = GuideState::HolyAltar;
        scene().loadHolyUi(false);
    }
}

}  // namespace tavik
