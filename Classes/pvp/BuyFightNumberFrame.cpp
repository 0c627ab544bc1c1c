/*
 * Lets the player choose how many further arena challenges to buy and shows the total price as the
 * slider moves. When none remain, a message takes the slider's place and confirming just closes
 * the frame. The chosen count passes from the slider through m_chosen to the request.
 */
#include "pvp/BuyFightNumberFrame.h"

#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "pvp/ArenaRules.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

constexpr int kPriority = 70;

}  // namespace

bool CBuyFightNumberFrame::init() {
    Layer::init();
    flipFrameType(FrameType::Small);
    setPriority(kPriority);
    _commonalityUi();
    if (m_remaining > 0) {
        _loadOtherUi();
    } else {
        place(frame(), getLabel(text(m_bought > 0 ? "Q_GMHJ" : "Q_WFGM"), 22, kWhite, {315, 40}), {0, 40});
    }
    return true;
}

void CBuyFightNumberFrame::_commonalityUi() {
    place(frame(), nineSlice("ui/promptBoxBg1.png", {370, 120}), {0, 50});
    confirmButton()->setLook(kGreenAshButton);
    setText(getHimtFont(), text("BOX_GOUMAI"));
}

void CBuyFightNumberFrame::_loadOtherUi() {
    const auto addRow = [this](std::string_view captionKey, float y) {
        place(frame(), getLabel(text(captionKey) + ":", 22, kCream, {315, 40}, Align::Left), {70, y});
        return place(frame(), getLabel("", 22, kWhite, {315, 40}, Align::Left), {224, y});
    };
    // Both labels must be set before the slider can report a change, because valueChanged() writes
    // to them unchecked.
    m_chosenLabel = addRow("Q_GMTX", 65);
    m_costLabel = addRow("Q_XYHF", 20);
    place(frame(), sprite("ui/xianshi.png"), {30, 22});
    place(frame(), getLabel("1", 25, kWhite, {100, 40}), {-218, -110});
    place(frame(), getLabel(std::to_string(m_remaining), 25, kWhite, {100, 40}), {212, -110});
    place(frame(), quantitySlider({.maximum = m_remaining,
                                   .priority = kPriority,
                                   .look = SliderLook::Track,
                                   .at = {0, -20},
                                   .minusAt = {-218, -52},
                                   .plusAt = {212, -52},
                                   .minusTag = kMinusTag,
                                   .plusTag = kPlusTag,
                                   .changed = [this](int chosen) { valueChanged(chosen); }}));
}

void CBuyFightNumberFrame::valueChanged(int chosen) {
    // Earlier purchases raise the price of each new one. With 2 bought and 3 chosen the cost is 10
    // * (6 + 6) = 120, which is 30 + 40 + 50.
    const std::int64_t cost = challengePrice(m_bought, chosen);
    m_chosen = chosen;
    m_chosenLabel->setString(std::to_string(chosen));
    m_costLabel->setString(std::to_string(cost));
    // Runs on each change, so the button comes back when the choice drops to an affordable count;
    // a balance equal to the cost is enough.
    confirmButton()->setDisable(cost > player().premium);
}

void CBuyFightNumberFrame::determine() {
    // Once only: the button comes before the frame and stays tappable while it shrinks.
    if (std::exchange(m_remaining, 0) > 0) {
        request(Request::BuyArenaChallenges).u16(m_chosen).sendAndWait();
    }
    exit();
}

}  // namespace tavik
