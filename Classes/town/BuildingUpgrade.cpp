/*
 * Lays out what the level-up popups have in common and carries out the press of the upgrade
 * button. openOffer opens the panel, marks an unmet requirement in red and enables the button when
 * level and coins both suffice. It has to come before a subclass calls addBox, which draws on the
 * panel it opened.
 */
#include "town/BuildingUpgrade.h"

#include "core/Ui.h"
#include "data/User.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;
constexpr int kButtonPriority = -129;

}  // namespace

void CBuildingUpgrade::openOffer(const Offer& offer) {
    // The panel is an empty layer at the window's origin, so the positions that follow are window
    // coordinates, and offer.lockAt has to be one too.
    Node* panel = openModal(plainLayer(), {.priority = kPriority, .at = {}, .z = 2, .fadeDim = false});
    place(panel, sprite("ui/tipsBg.png"), kWindowCentre);
    place(panel, sprite("ui/tishikuang.png"), kWindowCentre + Point{-1, 204});
    place(panel, label(text(offer.titleKey), {.size = 32, .colour = kCream}), kWindowCentre + Point{-3, 203});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}),
          kWindowCentre + Point{235, 175});

    const bool hasLevel = player().level >= offer.requiredLevel;
    const bool hasCoins = player().coins >= offer.cost;
    const auto requirement = [](std::string_view wording, bool met) {
        return label(wording, {.size = 20, .colour = met ? kWhite : kRed});
    };
    place(panel, requirement(format("KMCJ_XYWJDJDJ", offer.requiredLevel), hasLevel), kWindowCentre + Point{0, 110});
    place(panel, sprite("ui/jinbi.png"), kWindowCentre + Point{-40, 70});
    place(panel, requirement(std::to_string(offer.cost), hasCoins), kWindowCentre + Point{20, 70});
    place(panel, sprite("ui/lock.png"), offer.lockAt, {.visible = !hasLevel || !hasCoins});
    addUpgradeButton(hasLevel && hasCoins);
}

void CBuildingUpgrade::addUpgradeButton(bool affordable) {
    // The button can still be hit while the panel shrinks.
    const auto upgradeOnce = [this] {
        if (!m_closing) {
            // exit goes first because it sets m_closing: a further press then finds the flag set
            // and cannot upgrade twice.
            exit();
            upgrade();
        }
    };
    CCButton* button = getButton(kPlainButton, upgradeOnce,
                                 {.caption = text("J_SHENGJI"), .fontSize = 30, .priority = kButtonPriority});
    button->setImageForState(graySprite(kPlainButton.normal), ButtonState::Disabled);
    button->setDisable(!affordable);
    place(frame(), button, kWindowCentre + Point{0, -135});
}

Node* CBuildingUpgrade::addBox(float rows, Point at) {
    NineSlice* box = place(frame(), nineSlice("ui/promptBoxBg1.png"), at);
    if (box) {
        // With a picture of 30 by 30 and 5 rows, the box becomes 360 by 150.
        box->setContentSize({box->getPictureSize().width * 12, box->getPictureSize().height * rows});
    }
    return box;
}

void CBuildingUpgrade::exit() {
    // The close button comes through here as well, so the upgrade button is dead after either of
    // them.
    m_closing = true;
    dim()->run(fadeTo(0.3f, 0));
    CModalLayer::exit();
}

}  // namespace tavik
