/*
 * Lists goods that are paid for with points and lets the player pick how many to take. A touched
 * entry goes through exchangeBut, which works out the largest amount the points allow, to
 * loadPullUi, whose slider keeps m_amount current. confirmBuy then sends the request and notes its
 * price in m_owed, and the points come off later, in upDataForUi. While the popup is open the
 * layer's own buttons are disabled, and closing it by either route enables them again. The layer
 * needs its data object before init.
 */
#include "shop/MinuteExchange.h"

#include <algorithm>
#include <utility>

#include "core/CardRules.h"
#include "core/Saturating.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

// kExchange follows kButtons and so is 1. The layer's own touch claim and the slider use it, which
// ranks them behind the buttons at 0 and the popup's buttons at -128.
enum Priority { kPopupButtons = -128, kButtons = 0, kExchange };

// The request has 16 bits for it.
constexpr std::uint32_t kLargestAmount = 65535;

Node* iconOf(const EXCHANGEKEYDATA& entry) {
    return getShop(entry.quality, getWay(ItemKind::Goods) + entry.icon);
}

}  // namespace

bool CMinuteExchange::init() {
    // loadUi reads the points and the entries through m_data, so a layer without data must fail
    // here, before anything is built.
    if (!m_data) {
        return false;
    }
    Layer::init();
    loadUi();
    claimTouches(kExchange);
    return true;
}

void CMinuteExchange::loadUi() {
    // Positions are from the middle of the screen; the tagged nodes are the layer's own children.
    const auto at = [](Point offset) { return kWindowCentre + offset; };
    place(this, dimLayer());
    place(this, sprite("ui/choujiangbg.png"), at({}));
    place(this, getLabel(text("BOX_JIFENDUIHUAN"), 30, kCream, {200, 60}), at({0, 235}));
    place(this, sprite("ui/backline.png"), at({0, 205}));
    place(this, getButton(kCloseButton, [this] { exitThis(); }, {.priority = kButtons}), at({262, 267}),
          {.tag = kCloseTag});
    place(this, getLabel(text("BOX_YONGYOUJIFEN"), 20, kWhite, {200, 30}, Align::Left), at({-160, 162}));
    place(this, nineSlice("ui/promptBoxBg1.png", {80, 40}), at({-120, 165}));
    // The points have their caption's box, so that they start on their plate.
    m_points = place(this, getLabel(strFormat("%d", m_data->getIntegral()), 20, kWhite, {200, 30}, Align::Left),
                     at({-52, 162}), {.tag = kPointsTag});
    place(this, getLabel(text("BOX_MIAOSHU"), 20, kWhite, {300, 30}, Align::Left), at({-107, 115}));
    place(this, nineSlice("ui/s9panel.png", {535, 340}), at({0, -80}));
    // The running index decides both the entry's cell and its button's tag, so the order of the
    // list is the order on the screen.
    for (int index = 0; const EXCHANGEKEYDATA& entry : m_data->getExchangeistKey()) {
        addEntry(entry, index++);
    }
}

void CMinuteExchange::addEntry(const EXCHANGEKEYDATA& entry, int index) {
    constexpr float kButtonScale = 0.8f;
    // Two columns, 270 apart, with rows going down by 170. Index 3 gives column 1 and row 1, so
    // its cell is offset by {270, -170}.
    const Point cell = kWindowCentre + Point{270 * (index % 2), -170 * (index / 2)};
    place(this, iconOf(entry), cell + Point{-195, 10});
    place(this, getLabel(format("BOX_XIAOHAOJIFEN", entry.points), 20, kYellow, {200, 30}, Align::Left),
          cell + Point{-42, 40});
    place(this, getLabel(entry.name, 20, kYellow, {200, 30}), cell + Point{-195, -50});
    // The button's box must shrink with its picture: a picture 100 wide at a scale of 0.8 gets a
    // box 80 wide.
    const Size natural = sizeOf(sprite(kGreenAshButton.normal));
    // The callback keeps its own copy of the entry, because the reference from loadUi's loop need
    // not outlive the list.
    CCButton* button = getButton(kGreenAshButton, [this, entry] { exchangeBut(entry); },
                                 {.caption = text("P_DUIHUAN"),
                                  .priority = kButtons,
                                  .id = index,
                                  .pictureScale = kButtonScale,
                                  .size = Size{natural.width * kButtonScale, natural.height * kButtonScale}});
    place(this, button, cell + Point{-80, -8}, {.tag = kFirstEntryTag + index});
}

void CMinuteExchange::exchangeBut(const EXCHANGEKEYDATA& entry) {
    const auto points = static_cast<std::uint32_t>(m_data->getIntegral());
    // Past this check the player can pay for at least one, so the maximum below is never 0.
    if (points < entry.points) {
        return prompt(text("BOX_JIFENBUZU"));
    }
    // 1000 points at 300 apiece allow 3. A price of 0 would divide by zero, so free goods get the
    // full 65535, which is also the cap for cheap ones.
    const std::uint32_t most = entry.points == 0 ? kLargestAmount : std::min(kLargestAmount, points / entry.points);
    loadPullUi(entry, static_cast<int>(most));
    // Runs after the popup is built and touches just the layer's direct children, so the popup's
    // own buttons stay enabled.
    setButtonsDisabled(true);
}

void CMinuteExchange::loadPullUi(const EXCHANGEKEYDATA& entry, int maximum) {
    removeNode(m_popupLayer);  // The last one may still be shrinking.
    m_popupLayer = place(this, dimLayer(), {}, {.z = 10});
    Node* frame = m_popupFrame = place(m_popupLayer, sprite("ui/tipsBg.png"), kWindowCentre, {.z = 11});
    popIn(frame);
    place(frame, sprite("ui/tishikuang.png"), {269, 412});
    place(frame, fitText(getLabel(text("BOX_DUIHUANTISHI"), 35, kCream, {150, 80})), {264, 394});
    place(frame, getButton(kCloseButton, [this] { ExitExchangeFrame(); }, {.priority = kPopupButtons}), {482, 361});
    CCButton* confirm = getButton(kGreenAshButton, [this, entry] { confirmBuy(entry); },
                                  {.caption = text("P_QUEDING"), .priority = kPopupButtons});
    place(frame, confirm, {266, 62}, {.tag = kConfirmTag});
    place(frame, nineSlice("ui/s9panel.png", {400, 130}), {271, 269});
    Label* amountLine = place(frame, getLabel("", 21, kCream, {220, 60}, Align::Left), {311, 283}, {.tag = kAmountTag});
    Label* costLine = place(frame, getLabel("", 21, kCream, {220, 60}, Align::Left), {311, 223}, {.tag = kCostTag});
    place(frame, iconOf(entry), {146, 268});

    // Runs when the slider reports a value and is what keeps m_amount in step with the two lines.
    // The labels are empty until then. At 300 points and an amount of 3 the cost line gets 900;
    // the product is formed in 64 bits and saturates instead of wrapping.
    const auto valueChanged = [this, confirm, amountLine, costLine, price = entry.points](int amount) {
        m_amount = amount;
        setText(amountLine, format("BOX_DUIHUANSL", amount));
        setText(costLine, format("BOX_XIAOHAOJF", multiplySaturated(std::int64_t{price}, amount)));
        // An amount of 0 would send a request for nothing, so the confirm button is disabled for
        // it.
        confirm->setDisable(amount == 0);
    };
    place(frame,
          quantitySlider({.maximum = maximum,
                          .priority = kPopupButtons,
                          .sliderPriority = kExchange,
                          .look = SliderLook::FilledGroove,
                          .changed = valueChanged}),
          {}, {.z = 30});
}

void CMinuteExchange::confirmBuy(const EXCHANGEKEYDATA& entry) {
    // The amount fits 16 bits because exchangeBut capped the slider's maximum at kLargestAmount.
    request(Request::SpendBoxPoints).u16(entry.itemId).u16(m_amount).sendAndWait();
    // The price is noted, not taken: the shown total stays as it is until upDataForUi.
    m_owed = multiplySaturated(std::int64_t{entry.points}, m_amount);
    m_data->getGoodsType() = BoxContext::PointsExchange;
}

void CMinuteExchange::upDataForUi() {
    // Reading m_owed also resets it to 0, so a second call without a new request takes no points.
    // The label below must be set after this to show the new total.
    m_data->takeIntegral(std::exchange(m_owed, 0));
    ExitExchangeFrame();
    setText(m_points, strFormat("%d", m_data->getIntegral()));
    setButtonsDisabled(false);
}

void CMinuteExchange::ExitExchangeFrame() {
    // The popup is deleted when the shrinking ends, so its pointers stay set during the animation.
    shrinkOut(m_popupFrame, [this] { deleteLayer(); });
}

void CMinuteExchange::deleteLayer() {
    // The frame is a child of this layer and leaves the screen with it. Both references are then
    // cleared so that nothing here works on a removed popup.
    removeNode(m_popupLayer);
    m_popupLayer = nullptr;
    m_popupFrame = nullptr;
    setButtonsDisabled(false);
}

void CMinuteExchange::setButtonsDisabled(bool disabled) {
    // The list is laid out for four entries: a fifth one's button stays as it is.
    for (int tag = kCloseTag; tag <= kFirstEntryTag + 3; ++tag) {
        // Tags run from 100 to 104. With two entries, 103 and 104 find no button and are skipped.
        if (auto* button = getChildByTag<CCButton>(tag)) {
            button->setDisable(disabled);
        }
    }
}

void CMinuteExchange::exitThis() {
    // The shared data outlives this layer, so its exchange list is dropped explicitly. This comes
    // before removeFromParent, which may release the layer.
    m_data->deleteSpaceForChangeKey();
    removeFromParent();
}

}  // namespace tavik
