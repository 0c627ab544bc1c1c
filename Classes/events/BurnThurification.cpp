/*
 * Shows the peach feast with a noon and an evening button and sends the claim. loadUi remembers
 * the current period's button, and upDataUi, which must come after it, marks that button as used
 * up.
 */
#include "events/BurnThurification.h"

#include "events/ActivityAtlas.h"
#include "net/Request.h"

namespace tavik {
namespace {

enum Period { kNoon = 1, kEvening = 2 };

}  // namespace

void CBurnThurification::loadUi(int period, bool canClaim, bool claimed) {
    Node* panel = openPanel("yaochipantao.png", {295, 540});
    place(panel, getLabel(text("PT_HFTILI"), 20, kWhite, {500, 100}), {300, 160}, {.z = 1});
    place(panel, activityPicture("pantaoshu.png"), {295, 335});
    place(panel, nineSlice("ui/promptBoxBg1.png", {525, 120}), {295, 110});

    // The current period's button carries tag 1; outside both periods that is the noon button, added first.
    const auto addPeriod = [&](Period own, Period other, std::string_view headingKey, float x, bool tagged) {
        // At noon with a claim open, the noon button reads PT_CANGET and works, while the evening
        // button keeps PT_START and is disabled because the period is the other one's. After the
        // claim, the noon button reads PT_NULLITY.
        const char* caption = period != own ? "PT_START" : claimed ? "PT_NULLITY" : canClaim ? "PT_CANGET" : "PT_START";
        const ButtonOptions options{
            .caption = text(caption), .priority = kButtonPriority, .disabled = !canClaim || claimed || period == other};
        place(panel, getLabel(text(headingKey), 20, kCream, {450, 100}), {x, 105}, {.z = 1});
        return place(panel, getButton(kGreenAshButton, eatPeach, options), {x, 90},
                     {.z = 1, .tag = tagged ? std::optional<Code>(kCurrentButtonTag) : std::nullopt});
    };
    CCButton* noon = addPeriod(kNoon, kEvening, "PT_ZHONGWU", 170, period != kEvening);
    CCButton* evening = addPeriod(kEvening, kNoon, "PT_WANSHANG", 405, true);
    m_currentButton = period == kEvening ? evening : noon;
}

void CBurnThurification::eatPeach() {
    // A tap while a reply is awaited is dropped, so a quick second tap sends no second claim.
    if (!isWaiting()) {
        request(Request::ClaimPeachFeast).sendAndWait();
    }
}

void CBurnThurification::upDataUi() {
    prompt(text("PT_HUIFUTILI"));
    m_currentButton->setCaption(text("PT_NULLITY"));
    m_currentButton->setDisable(true);
    // The peach starts at scale zero and so stays unseen for half a second. It then grows a little
    // past its size, settles, and rises while it fades.
    animate(place(frame(), activityPicture("pantao.png"), {300, 310}, {.z = 1, .scale = 0.0f}),
            sequence(delay(0.5f), scaleTo(0.3f, 1.2f), scaleTo(0.05f, 1), delay(0.5f),
                     spawn(moveBy(0.2f, {0, 150}), fadeOut(0.2f))));
}

}  // namespace tavik
