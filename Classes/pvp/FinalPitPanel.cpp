/*
 * Offers a pit for premium currency, with a red price and a dead grey button when the player
 * cannot pay. The buy button only sends the request, and the panel stays up until playOpenEffect()
 * or the close button is used. Both ways out shrink the panel and end in _returnToParent(), so
 * setRefrush() must have stored the outcome before that step.
 */
#include "pvp/FinalPitPanel.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Particles.h"
#include "net/Request.h"
#include "pvp/OreData.h"
#include "pvp/OreUI.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;
constexpr Point kBuyAt{269, 80};

}  // namespace

bool CFinalPitPanel::init() {
    Layer::init();
    Node* panel = openModal(sprite("ui/tipsBg.png"), {.priority = kPriority});
    if (NineSlice* box = place(panel, nineSlice("ui/promptBoxBg1.png"), {269, 240})) {
        box->setContentSize({box->getPictureSize().width * 12, box->getPictureSize().height * 4});
    }
    place(panel, sprite("ui/tishikuang.png"), {269, 412});
    place(panel, label(text("P_TISHI"), {.size = 32, .colour = kCream}), {269, 412}, {.z = 10});
    place(panel, label(text("KMCJ_EXTRA")), {269, 265}, {.z = 10});
    place(panel, label(text("KMCJ_NEEDRMB")), {250, 215}, {.z = 10, .anchor = anchor::kRight});
    place(panel, getButton(kCloseButton, [this] { _removeSelf(); }), {502, 382});
    addPrice(panel);
    return true;
}

void CFinalPitPanel::addPrice(Node* panel) {
    const bool affordable = player().premium >= m_price;
    place(panel, sprite("ui/xianshi.png"), {280, 215});
    place(panel, label(std::to_string(m_price), {.colour = affordable ? kWhite : kRed}), {305, 215},
          {.z = 10, .anchor = anchor::kLeft});
    if (affordable) {
        const auto _buyPit = [this] {
            // Drops taps that arrive while the panel is already shrinking.
            if (!m_closing) {
                request(Request::BuyFinalPit).sendAndWait();
            }
        };
        place(panel, getButton(kGreenButton, _buyPit, {.caption = text("SS_KAIQI")}), kBuyAt);
    } else {
        place(panel, graySprite(kGreenButton.normal), kBuyAt);
        place(panel, label(text("SS_KAIQI")), kBuyAt, {.z = 10});
    }
}

void CFinalPitPanel::shrink() {
    m_closing = true;
    shrinkOut(frame(), {});
    animate(dim(), fadeTo(0.3f, 0));
}

void CFinalPitPanel::playOpenEffect() {
    shrink();
    // The particles start when the 0.3 s fade is over and have 0.4 s before the layer that holds
    // them is removed.
    scheduleOnce(&CFinalPitPanel::_openEffect, 0.3f);
    scheduleOnce(&CFinalPitPanel::_returnToParent, 0.7f);
}

void CFinalPitPanel::_openEffect() {
    place(this, particles("particles/openmap.plist"), {705, 470}, {.z = 3});
}

void CFinalPitPanel::_removeSelf() {
    shrink();
    scheduleOnce(&CFinalPitPanel::_returnToParent, 0.3f);
}

void CFinalPitPanel::_returnToParent() {
    // The pit is marked open before the reload below, so that the rebuilt screen finds it open.
    if (PITDATA* pit = COreData::Get()->findPit(kFinalPit); pit && m_bought) {
        pit->open = true;
    }
    if (COreUI* mine = scene().getOreUI()) {
        mine->setOreListLocked(false);
        if (m_bought) {
            mine->reload();
        }
    }
    // Clearing the scene's pointer lets replaceFinalPit() open a panel again. Removal comes last,
    // as it may end this object's life.
    scene().setFinalPitPanel(nullptr);
    removeFromParent();
}

}  // namespace tavik
