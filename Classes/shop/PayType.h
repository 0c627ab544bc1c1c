#pragma once

#include "core/Ui.h"
#include "widgets/Modal.h"

namespace tavik {

// The place for a choice between ways to pay. No edition has more than one, so all it offers is the way back.
class CPayType : public CModalLayer {
public:
    explicit CPayType(int /*value*/) {}

    bool init() override {
        Layer::init();
        Node* panel = openModal(sprite("ui/tipsBg.png"), {.pop = false});
        addTitle(panel, text("J_CHONGZHI"));
        place(panel, getButton(kCloseButton, [this] { clearLayer(); }), {502, 381}, {.z = 1});
        return true;
    }
};

}  // namespace tavik
