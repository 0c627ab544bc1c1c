/*
 * Shows a notice with one confirm button, and on clearing hands control back to the board.
 */
#include "shop/BoxNoneStuff.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "shop/BoxSystem.h"

namespace tavik {

bool CBoxNoneStuff::init() {
    constexpr int kPriority = -12;
    Layer::init();
    Node* panel = openModal(sprite("ui/tipsBg.png"),
                            {.priority = kPriority, .at = {480, 325}, .z = 2, .shadeZ = 1, .tagged = true});
    addTitle(panel, text("P_TISHI"), {268, 410}, {263, 395}, {180, 80});
    place(panel, getButton(kGreenButton, [this] { exit(); }, {.caption = text("P_QUEDING"), .priority = kPriority}),
          {268, 65});
    place(panel, nineSlice("ui/s9panel.png", {445, 255}), {268, 235});
    place(panel, getLabel(text("BOX_KONGXIANG"), 20, kWhite, {400, 135}), {268, 260});
    place(panel, sprite("ui/kongxiang.png"), {268, 190});
    return true;
}

// The board is called before the base class clears the layer, while this object is still whole.
// Without a board that call is skipped and the layer is cleared all the same.
void CBoxNoneStuff::clearLayer() {
    if (CBoxSystem* board = scene().getBoxSystem()) {
        board->callFunction();
    }
    CModalLayer::clearLayer();
}

}  // namespace tavik
