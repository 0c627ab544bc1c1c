/*
 * Shows the card draws as a row of pictures and carries a draw from the touch to the arrival of
 * the cards. A touched cell opens the hint popup, whose confirmation comes back through
 * succeedExtractCard to requestDraw. m_selectedRow and m_paid remember the draw until
 * recGainDataCall takes the price and redraws the table. The running time lives in the cells'
 * clocks, so renewTime has to copy it into the shared offers before the table is rebuilt or the
 * popup reads them.
 */
#include "shop/ShopForPumpCard.h"

#include <algorithm>
#include <utility>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/DrawCaches.h"
#include "net/Request.h"
#include "shop/ShopCardHintFrame.h"
#include "shop/ShopManage.h"

namespace tavik {
namespace {

constexpr int kAboveGuide = -129;
constexpr int kZHintFrame = 10;

// Takes no more than the player holds, so the balance cannot fall below zero: with 30 held and a
// price of 50, 30 are taken.
void takePrice(const CShopPumpCardInfo& offer) {
    USERDATA& own = player();
    if (offer.currency == DrawCurrency::Premium) {
        own.premium -= std::min<std::uint32_t>(own.premium, offer.price);
    } else if (offer.currency == DrawCurrency::Friendship) {
        own.friendship -= std::min(own.friendship, offer.price);
    }
}

}  // namespace

bool CShopForPumpCard::init() {
    Layer::init();
    initTableView();
    return true;
}

void CShopForPumpCard::initTableView() {
    m_offerCount = static_cast<int>(CShopPumpCardData::instance()->offers.size());
    const TableOptions options{.direction = Direction::Horizontal, .fill = FillOrder::TopDown, .delegate = this};
    m_table = place(this, CBanMoveCTableView::create(this, {920, 545}, options), {20, 0});
    m_table->setFlagTouchMove(false);
    breakGuide();
}

TableCell* CShopForPumpCard::tableCellAtIndex(TableView* table, int row) {
    TableCell* cell = table->emptyCell();
    // A row without an offer yields an empty cell rather than null.
    if (const CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(row)) {
        addToCell(cell, row, *offer);
    }
    return cell;
}

void CShopForPumpCard::addToCell(Node* cell, int row, const CShopPumpCardInfo& offer) {
    Node* picture =
        place(cell, getCCSprite(offer.picture, kShopAtlas, !offer.enabled), {90, 285}, {.z = 1, .tag = kPictureTag});
    const float middle = sizeOf(picture).width / 2;
    if (offer.currency == DrawCurrency::Premium) {
        place(picture, sprite("ui/xianshi.png"), {middle - 34, 38});
        place(picture, getLabel(std::to_string(offer.price), 22, kWhite, {100, 30}), {middle + 16, 36});
    }
    // The rows after gold have no cooldown and no count of free draws to show.
    if (row > kGoldRow) {
        return;
    }

    const bool coolingDown = offer.countdown > 0;
    place(picture, getLabel(text(coolingDown ? "J_LENQUE" : "J_KEHUODE"), 22, kCream, {150, 30}), {middle, 125});
    if (coolingDown) {
        // The clock starts from the offer's countdown as stored and gets the row as its id. The
        // tag lets renewTime find it under the picture.
        CTimeManager* clock = CTimeManager::instance(this, static_cast<float>(offer.countdown), row);
        place(picture, clock, {middle - 120, 93}, {.z = 1, .tag = kCountdownTag});
    } else {
        place(picture, getLabel(std::to_string(offer.freeDraws), 22, kCream, {150, 30}), {middle, 93});
    }
}

void CShopForPumpCard::tableCellTouched(TableView* /*table*/, TableCell* cell) {
    const CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(cell->getIdx());
    // During the guide's draw step, touches on rows other than gold are ignored.
    if (!offer || (player().guideStep == kGuideDrawCard && cell->getIdx() != kGoldRow)) {
        return;
    }
    // succeedExtractCard and recGainDataCall look the offer up again by this row.
    m_selectedRow = cell->getIdx();
    if (!offer->enabled) {
        return prompt(text("LD_NOTOPEN"));
    }
    // The pack must have room for the whole draw, not just for one card.
    if (CardListIsOverFlow(cardsDrawnBy(offer->kind))) {
        return prompt(text("CARD_PACKAGEFULL"));
    }
    // The popup reads the countdown from the offer, which is as old as the last rebuild of the
    // table, so the clocks are written back first.
    renewTime();
    m_hintFrame = place(this, createNode<CShopCardHintFrame>(m_selectedRow), {}, {.z = kZHintFrame});
}

// Copies the remaining time from the clocks into the offers. Cells without a clock, and rows that
// are not visible, leave their offer as it is.
void CShopForPumpCard::renewTime() {
    for (const auto& cell : m_table->visibleCells()) {
        CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(cell->getIdx());
        Node* picture = cell->getChildByTag<Node>(kPictureTag);
        const auto* clock = picture ? picture->getChildByTag<CTimeManager>(kCountdownTag) : nullptr;
        if (offer && clock) {
            offer->countdown = static_cast<int>(clock->getTime());
        }
    }
}

// Returns false when the draw was refused for lack of means, which keeps the popup open. The first
// three kinds may be free and go through sendCheck; the other two are always sent as paid.
bool CShopForPumpCard::succeedExtractCard() {
    CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(m_selectedRow);
    switch (offer ? offer->kind : DrawKind{}) {
        case DrawKind::Copper:
        case DrawKind::Silver:
        case DrawKind::Gold:
            if (player().guideStep == kGuideDrawCard) {
                scene().closePilotUi();
            }
            return sendCheck(*offer);
        case DrawKind::TenCards:
        case DrawKind::Friendship: return requestDraw(*offer, true);
    }
    return true;
}

bool CShopForPumpCard::sendCheck(CShopPumpCardInfo& offer) {
    if (!requestDraw(offer, !offer.isFree())) {
        return false;
    }
    // The gold counter moves on once the request is out, so a refused draw does not change it.
    if (m_selectedRow == kGoldRow) {
        offer.goldCounter = goldCounterAfterDraw(offer.goldCounter);
    }
    return true;
}

bool CShopForPumpCard::requestDraw(const CShopPumpCardInfo& offer, bool paid) {
    const bool forFriendship = offer.kind == DrawKind::Friendship;
    // Friendship draws are paid with friendship, the others with premium. Both are widened to 64
    // bits so that the comparison with the price does not mix number types.
    const std::int64_t held = forFriendship ? std::int64_t{player().friendship} : std::int64_t{player().premium};
    if (paid && held < offer.price) {
        prompt(text(forFriendship ? "J_FRIENDSHIPBUZU" : "J_XSBZWFLQ"));
        return false;
    }
    // Set before sending, so that recGainDataCall knows whether this draw has a price to take.
    m_paid = paid;
    request(Request::DrawCards).u8(offer.kind).u8(cardsDrawnBy(offer.kind)).sendAndWait();
    return true;
}

void CShopForPumpCard::recGainDataCall() {
    const CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(m_selectedRow);
    // Clears the flag as it reads it, so one paid draw is charged once, and a free draw leaves the
    // balance alone.
    if (std::exchange(m_paid, false) && offer) {
        takePrice(*offer);
    }
    scene().playAnimation();
    renewShopFrame();
    // reloadData builds new clocks from the offers, so the current times must be stored before it.
    renewTime();
    m_table->reloadData();
}

void CShopForPumpCard::timeEnd(unsigned row) {
    // The other clocks are rebuilt too, and must go on from where they are.
    renewTime();
    // Must follow renewTime, which would otherwise overwrite the 0 with the clock's own reading.
    if (CShopPumpCardInfo* offer = CShopPumpCardData::offerAt(static_cast<int>(row))) {
        offer->countdown = 0;
    }
    if (m_hintFrame) {
        // The open popup reads the offer again, now with a countdown of 0, and can change from the
        // paid lines to the free ones.
        m_hintFrame->renewUi();
    }
    m_table->reloadData();
}

void CShopForPumpCard::breakGuide() {
    const int step = player().guideStep;
    // In the draw step the table is raised above the guide so that a row can be touched. In any
    // other step but 0 it is the shop's close button that is raised instead.
    if (step == kGuideDrawCard) {
        scene().loadPilotUi(step, 1, true);
        setTableViewPriority(kAboveGuide);
    } else if (step != 0) {
        scene().loadPilotUi(step - 1, 3, true);
        if (CShopManage* frame = scene().getShopManage()) {
            frame->setClosePriority(kAboveGuide);
        }
    }
}

void CShopForPumpCard::setTableViewPriority(int priority) {
    if (m_table) {
        m_table->setTouchPriority(priority);
    }
}

CShopCardHintFrame* CShopForPumpCard::getShopCardHintFrame() const {
    return m_hintFrame;
}

void CShopForPumpCard::setShopCardHintFrame(CShopCardHintFrame* popup) {
    // The popup passes null here as it closes, after which timeEnd leaves it alone.
    m_hintFrame = popup;
}

}  // namespace tavik
