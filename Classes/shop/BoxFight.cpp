/*
 * Builds a fixed window over a dimmed screen, whose one button, at touch priority -12, sends the
 * fight request and waits; the button does not remove the layer, and the window offers no way to
 * close it.
 */
#include "shop/BoxFight.h"

#include "core/Ui.h"
#include "net/Request.h"
#include "widgets/Modal.h"

namespace tavik {

bool CBoxFight::init() {
    constexpr int kPriority = -12;
    Layer::init();
    place(this, dimLayer());
    Node* frame = place(this, sprite("ui/tipsBg.png"), kWindowCentre);
    popIn(frame);
    place(frame, sprite("ui/tishikuang.png"), {275, 410});
    place(frame, getLabel(text("M_YUGUAI"), 32, kCream, {180, 50}), {271, 410});
    place(frame, getButton(kGreenButton, [] { fightRequest(); }, {.priority = kPriority}), {275, 60});
    place(frame, sprite("ui/zhan.png"), {275, 60});
    place(frame, sprite("ui/zhandou.png"), {265, 235});
    return true;
}

void CBoxFight::fightRequest() {
    request(Request::BoxFight).sendAndWait();
}

}  // namespace tavik
