/*
 * Builds the confirmation popup for one row of the card shop. loadUiByEntrance copies counter,
 * price and countdown from the row's offer and picks the lines for a free or a paid draw. A
 * cooling row shows a countdown that timing and upDataTime keep going by calling each other.
 * renewUi rebuilds the lines when the offer changes, and determine passes the confirmation to the
 * shop tab, which does the actual draw. The tab holds a pointer to this popup that clearLayer has
 * to reset.
 */
#include "shop/ShopCardHintFrame.h"

#include <algorithm>

#include "backpack/PageText.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/DrawCaches.h"
#include "data/User.h"
#include "lineup/LineupGuide.h"
#include "shop/ShopForPumpCard.h"

namespace tavik {
namespace {

constexpr int kFreeCopperDrawsPerDay = 5;
constexpr float kMiddleLine = 0;
constexpr float kBottomLine = -78;
constexpr Size kLineBox{230, 80};
constexpr std::string_view kPremiumIcon = "ui/xianshi.png";

Label* prizeLabel(std::string_view qualityKey, Colour colour) {
    Label* prize = getLabel(text(qualityKey) + text("J_SUICONG"), 27, colour, {180, 80}, Align::Left);
    fitLine(prize, 134);
    return prize;
}

}  // namespace

bool CShopCardHintFrame::init() {
    Layer::init();
    loadBaseUi();
    return true;
}

void CShopCardHintFrame::loadBaseUi() {
    setPriority(-1);
    flipFrameType(FrameType::Small);
    // The lines that depend on the offer hang on a node of their own, so that renewUi can clear
    // them without touching title, divider or button.
    m_content = place(frame(), make<Node>(), {}, {.z = 1});
    loadUiByEntrance();
    setTitleByIdx();
    place(frame(), nineSlice("ui/promptBoxBg1.png", {415, 230}), {0, 26});
    // The divider is stretched only if its picture could be placed.
    if (Node* divider = place(frame(), sprite("ui/line.png"), {0, -22})) {
        divider->setScaleX(1.4f);
    }
    confirmButton()->setLook({.normal = "ui/buttonGreen1.png", .disabled = "ui/buttonGreen2.png"});
    confirmButton()->setCaption(text("J_ZHAOMU"), 30);
    breakGuide();
}

void CShopCardHintFrame::loadUiByEntrance() {
    const CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(m_row);
    if (!offer) {
        return;
    }
    // A countdown of 3725 seconds becomes 62 whole minutes and 5 seconds. A negative one counts as
    // 0.
    m_minutes = std::max(offer->countdown, 0) / 60;
    m_seconds = std::max(offer->countdown, 0) % 60;
    // One field serves two meanings: the free draws for the copper row, the gold counter for the
    // other rows. freeCopperType and goldHint each rely on theirs.
    m_counter = m_row == kCopperRow ? offer->freeDraws : offer->goldCounter;
    m_price = offer->price;

    const bool free = offer->isFree();
    switch (m_row) {
        case kCopperRow: return free ? freeCopperType() : expenditureCopperType();
        case kSilverRow: return free ? freeSilverType() : expenditureSilverType();
        case kGoldRow: return free ? freeGoldType() : expenditureGoldType();
        // Ten cards and friendship have no lines for a free draw, so a free offer in these rows
        // adds nothing.
        case kTenCardRow: return free ? void() : tenCard();
        case kFriendshipRow: return free ? void() : friendshipType();
        default: return;
    }
}

void CShopCardHintFrame::setTitleByIdx() {
    constexpr std::array kTitles{"C_COPPER", "C_SILVER", "C_GOLD", "C_TENCARD", "C_FRIENDSHIP"};
    // A row beyond the list of titles leaves the title as it is, instead of reading past the
    // array.
    if (m_row < std::ssize(kTitles)) {
        getHimtFont()->setString(text(kTitles[m_row]));
    }
}

void CShopCardHintFrame::freeCopperType() {
    commonHintFont(false);
    greenLine(format("C_JRCS", m_counter, kFreeCopperDrawsPerDay), kMiddleLine);
    greenLine(text("C_MFYC"), kBottomLine);
}

void CShopCardHintFrame::freeSilverType() {
    commonHintFont(true);
    greenLine(text("C_MFSJYLQ"), kMiddleLine);
    greenLine(text("C_MFYC"), kBottomLine);
}

void CShopCardHintFrame::freeGoldType() {
    goldHint();
    greenLine(text("C_MFSJYLQ"), kMiddleLine);
    greenLine(text("C_MFYC"), kBottomLine);
}

void CShopCardHintFrame::expenditureCopperType() {
    // The paid variants of the first three rows show the time until the next free draw where the
    // free variants show a green line, and the price at the bottom.
    commonHintFont(false);
    timing();
    expendResource(kPremiumIcon);
}

void CShopCardHintFrame::expenditureSilverType() {
    commonHintFont(true);
    timing();
    expendResource(kPremiumIcon);
}

void CShopCardHintFrame::expenditureGoldType() {
    goldHint();
    timing();
    expendResource(kPremiumIcon);
}

void CShopCardHintFrame::tenCard() {
    goldHint();
    greenLine(text("C_ZSYG") + text("P_PZ_CQ") + text("J_SUICONG"), kMiddleLine);
    expendResource(kPremiumIcon);
}

void CShopCardHintFrame::friendshipType() {
    commonHintFont(false);
    expendResource("ui/friendship.png");
}

void CShopCardHintFrame::commonHintFont(bool silver) {
    place(m_content, getLabel(text(silver ? "C_JDJLHD" : "C_YYDJLHD"), 23, kCream, {180, 80}, Align::Left), {-65, 70});
    place(m_content, silver ? prizeLabel("P_PZ_CQ", kMagenta) : prizeLabel("P_PZ_JN", kCyan), {115, 73});
}

// A counter of 0 selects the wording without a number. Otherwise the number is a separate green
// label at the left of the line, and the other two labels move a little to suit the other wording.
void CShopCardHintFrame::goldHint() {
    const bool sure = m_counter == 0;
    place(m_content, getLabel(text(sure ? "C_JZSCZM" : "C_ZZM"), 23, kCream, {250, 80}, Align::Left),
          {sure ? -30 : -38, 70});
    place(m_content, prizeLabel("P_PZ_CQ", kMagenta), {sure ? 152 : 158, 73});
    if (!sure) {
        place(m_content, getLabel(std::to_string(m_counter), 23, kGreen, {250, 80}), {-75, 70});
    }
}

void CShopCardHintFrame::greenLine(std::string_view line, float y) {
    place(m_content, getLabel(line, 23, kGreen, kLineBox), {0, y});
}

void CShopCardHintFrame::expendResource(std::string_view icon) {
    place(m_content, sprite(icon), {-30, kBottomLine + 24});
    place(m_content, getLabel(std::to_string(m_price), 27, kWhite, {180, 80}, Align::Left), {85, kBottomLine});
}

// Shows hours and minutes and sets a timer for the next change. With 62 minutes and 5 seconds left
// it shows 01:02 for 5 seconds, then 01:01, and from then on changes once a minute.
void CShopCardHintFrame::timing() {
    // Later calls reuse the label; a second one would be drawn over the first.
    if (!m_countdown) {
        m_countdown = place(m_content, getLabel("", 23, kRed, kLineBox), {0, kMiddleLine});
    }
    m_countdown->setString(text("C_MFSJLQ") + strFormat(": %02d:%02d", m_minutes / 60, m_minutes % 60));
    // The timer belongs to the label, so removing the label also ends the callbacks.
    m_countdown->after(static_cast<float>(m_seconds), [this] { upDataTime(); });
}

void CShopCardHintFrame::upDataTime() {
    // At 0 minutes the chain ends and the line stays at 00:00. The change to a free draw comes
    // from the tab, which calls renewUi when its own clock runs out.
    if (m_minutes > 0) {
        --m_minutes;
        m_seconds = 60;
        timing();
    }
}

void CShopCardHintFrame::renewUi() {
    // The countdown's timer goes with its label.
    m_content->removeAllChildren();
    // Without this, timing would write to the label just removed instead of making a new one.
    m_countdown = nullptr;
    loadUiByEntrance();
}

void CShopCardHintFrame::determine() {
    CShopForPumpCard* tab = scene().getShopForPumpCard();
    // The tab returns false when the player cannot pay, and the popup then stays open. Without a
    // tab there is nothing to draw from, so it closes.
    if (!tab || tab->succeedExtractCard()) {
        clearLayer();
    }
}

void CShopCardHintFrame::clearLayer() {
    if (CShopForPumpCard* tab = scene().getShopForPumpCard()) {
        // The tab calls renewUi through its pointer when a clock ends, so the pointer must be
        // cleared before the popup goes.
        tab->setShopCardHintFrame(nullptr);
    }
    removeFromParent();
}

void CShopCardHintFrame::breakGuide() {
    if (player().guideStep == 0) {
        return;
    }
    scene().loadPilotUi(player().guideStep, 2, true);
    raiseForGuide(confirmButton());
    if (CShopForPumpCard* tab = scene().getShopForPumpCard()) {
        // The tab raised its table above the guide so that a row could be touched. Now the confirm
        // button has to get the touches, so the table goes back to 0.
        tab->setTableViewPriority(0);
    }
}

}  // namespace tavik
