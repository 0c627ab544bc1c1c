/*
 * Shows a popup with an input field and sends the entered code to the server. The button runs
 * confirm, which sends the request and then frees the popup, so no answer is handled here.
 */
#include "town/ConversionGift.h"

#include "core/Ui.h"
#include "engine/Director.h"
#include "net/Request.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kZOrder = 900;
constexpr int kPriority = -13;
constexpr int kButtonPriority = -14;
constexpr Size kBox{480, 225};
constexpr std::size_t kLongestCode = 18;
constexpr std::size_t kCodeWidth = 33;

}  // namespace

CConversionGift* CConversionGift::instance() {
    // An object without a parent is no longer on screen, so it counts as closed and a new one is
    // created on the running scene.
    return current() && current()->getParent() ? current() : createCurrent(director().getRunningScene(), kZOrder);
}

bool CConversionGift::init() {
    Layer::init();
    claimTouches(kPriority);
    // The settings rows stay below, dimmed, so that the code box reads as the popup in front.
    place(this, dimLayer());
    Node* box = place(this, nineSlice("ui/loadbg.png", kBox), kWindowCentre);
    place(box, getLabel(text("SYS_SRDHM"), 32, kYellow, {200, 80}), {228, 171}, {.z = 2});
    addCorners(box, kBox);

    m_input = place(box, CInputForm::create(), {230, 127}, {.z = 128});
    m_input->setDefaultBgText(text("SYS_DJSRLBDHM"));
    m_input->setLimitNum(kLongestCode);
    m_input->setFormSize({412, 61});

    const ButtonOptions ok{.caption = text("P_QUEDING"), .priority = kButtonPriority};
    place(box,
          getButton(
              kGreenButton, [this] { confirm(); }, ok),
          {243, 50});
    return true;
}

void CConversionGift::confirm() {
    // The text has to be read before freeInstance, after which neither the popup nor its input may
    // be touched.
    request(Request::RedeemGiftCode).text(m_input->getText(), kCodeWidth).sendAndWait();
    freeInstance();
}

}  // namespace tavik
