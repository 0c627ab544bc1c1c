/*
 * Reveals one card after an aura effect and then lets the player confirm. init() starts the aura,
 * whose callback runs showCard(); that draws the card and schedules outBtn(), and the button added
 * there clears the screen through exitthis().
 */
#include "lineup/CardMapACG.h"

#include "cards/AuraReveal.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "lineup/CardMapPopup.h"
#include "lineup/CardShow.h"
#include "tables/CardMapXML.h"

namespace tavik {
namespace {

// Just ahead of the popup, which swallows all else.
constexpr int kConfirmPriority = -130;

}  // namespace

bool CCardMapACG::init() {
    Layer::init();
    playAuraReveal(this, [this](Node* aura) { showCard(aura); });
    sound().preloadEffectSound(kRevealSound);
    return true;
}

void CCardMapACG::onExit() {
    // Stopped before its release, which pairs with the preload in init().
    sound().stopEffectSound();
    sound().releaseEffectSound(kRevealSound);
    Layer::onExit();
}

void CCardMapACG::showCard(Node* aura) {
    animate(aura, scaleBy(0.2f, 0));
    if (const CARDMAPXML* card = CCardMapXML::Get()->Find(m_cardId)) {
        CardFace face = faceOf(*card);
        face.picture = card->iconName;
        face.stage = 0;
        // The factors multiply: 0.1 times 12 overshoots to 1.2, and 1.2 times 0.83 settles at
        // about 1.
        animate(place(this, cardView(face), kWindowCentre, {.scale = 0.1f}),
                sequence(scaleBy(0.2f, 12), scaleBy(0.1f, 0.83f)));
    }
    // Matches the 0.2 and 0.1 seconds of the card's animation. It stands outside the test, so an
    // unknown card id still gets a button to leave by.
    scheduleOnce(&CCardMapACG::outBtn, 0.3f);
}

void CCardMapACG::outBtn() {
    place(this,
          getButton({kGreenButton.normal}, [this] { exitthis(); },
                    {.caption = text("P_QUEDING"), .priority = kConfirmPriority}),
          {485, 69});
}

void CCardMapACG::exitthis() {
    if (CCardMapPopup* popup = scene().getCardMapPopup()) {
        popup->setButtonInvalid(false);
    }
    removeAllChildren();
}

}  // namespace tavik
