/*
 * Shows one card per page and keeps the page in step with the index shared through
 * CEntourage::m_iIdx. A touch that begins on the card may drag the list; when it ends, the
 * distance decides between a tap, a swipe to a neighbour and a return to the same page. A
 * scheduled poll picks up an index set elsewhere and jumps to its page. A tap starts the turning
 * animation, which toggles a hidden panel of fates on the card and blocks new touches until
 * shortly after it has ended.
 */
#include "lineup/EntourageList.h"

#include <algorithm>
#include <cmath>

#include "core/Ui.h"
#include "engine/Log.h"
#include "lineup/CardShow.h"
#include "lineup/Entourage.h"
#include "lineup/FateLook.h"
#include "lineup/LineupRules.h"
#include "tables/AllotTeamWork.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = 97;
constexpr int kCardTag = 1;
constexpr int kPairPanelTag = 0;
constexpr Size kPage{520, 483};
constexpr Rect kCardArea{{160, 175}, {330, 450}};
constexpr float kTapReach = 10;
constexpr float kSwipeDistance = 80;

Node* _inputPairData(const Fate& fate) {
    const IDALLOTDATA* record = CCAllotTeamWork::Get()->find(fate.id);
    // A missing record or picture yields null, which pairPanel takes as a row to leave out.
    if (!record) {
        logLine("allot.xml has no fate ", fate.id);
        return nullptr;
    }
    const FateLook look = fateLook(fate.active);
    Sprite* pair = sprite("ui/peiyuanbj.png");
    if (!pair || !place(pair, sprite(look.mark), {1, 19})) {
        return nullptr;
    }
    pair->setContentSize({280, 90});
    const auto write = [pair](std::string_view words, Colour colour, float indent, float y) {
        place(pair, label(words, {.font = std::string(kArial), .size = 20, .colour = colour}), {14 + indent, y},
              {.anchor = anchor::kLeft});
    };
    write(record->name, look.name, 0, 19);
    write(record->partnersCaption, kGrey, 0, -11);
    // The text starts where its caption's room ends: a caption of 5 bytes, such as "With:", gets 7
    // * 6 = 42 points, so the text begins at 14 + 42 = 56.
    write("<" + record->partners + ">", look.detail, captionWidth(record->partnersCaption), -11);
    write(record->bonusCaption, kGrey, 0, -41);
    write(record->bonus, look.detail, captionWidth(record->bonusCaption), -41);
    return pair;
}

Node* pairPanel(const std::vector<Fate>& fates) {
    Node* panel = nineSlice("ui/loadbg.png", {300, 390});
    place(panel, label(text("PY_ZUHEJINENG"), {.font = std::string(kArial), .size = 25, .colour = kYellow}),
          {150, 360});
    float y = 340;
    for (const Fate& fate : fates) {
        // The height drops only after a row has been placed, so a skipped fate leaves no gap. Rows
        // stand at 340, 230, 120.
        if (place(panel, _inputPairData(fate), {165, y})) {
            y -= 110;
        }
    }
    return panel;
}

void _showPair(Node* view) {
    if (Node* panel = view->getChildByTag(kPairPanelTag)) {
        panel->setVisible(!panel->isVisible());
    }
}

}  // namespace

CEntourageList::CEntourageList(CEntourage& host) : m_host(host) {
    // The flag is static and carries over from an earlier list. A new list has to clear it,
    // because ccTouchBegan refuses touches while it is true.
    m_bIsTurning = false;
}

bool CEntourageList::init() {
    Layer::init();
    // The page count is read once, here, and the lambda keeps that number, so a place opened later
    // adds no page to this list.
    m_pTableView = place(this, listView({.view = {507, 483},
                                         .cell = kPage,
                                         .direction = Direction::Horizontal,
                                         .priority = kPriority,
                                         .count = [pages = m_host.openCount()] { return pages; },
                                         .fill = [this](TableCell* cell, int index) { _createCell(cell, index); }}));
    m_pTableView->setBounceable(false);
    m_pTableView->setFlagTouchMove(true);
    claimTouches(kPriority, false);
    schedule(&CEntourageList::_updateTableView, 0.03f);
    return true;
}

void CEntourageList::_createCell(Node* cell, int index) const {
    const CARDDATA* card = m_host.cardAt(index);
    // A place without a card keeps an empty page.
    if (!card) {
        return;
    }
    CCardShow* view = place(cell, cardView(faceOf(*card)), {267, 225}, {.tag = kCardTag});
    if (card->allotIds != kNoFates) {
        place(view, pairPanel(fatesOf(card->allotIds, m_host.activeFatesAt(index))), {},
              {.z = 100, .tag = kPairPanelTag, .visible = false});
    }
}

bool CEntourageList::ccTouchBegan(const Touch& touch) {
    // While a card turns, no drag starts and the touch is refused. A touch beside the card is
    // accepted but leaves m_bDragging false, so ccTouchEnded ignores it.
    m_bDragging = !m_bIsTurning && kCardArea.contains(touch.location);
    // Any other drag would leave the list standing between two pages.
    m_pTableView->setFlagTouchMove(!m_bDragging);
    return !m_bIsTurning;
}

void CEntourageList::ccTouchMoved(const Touch& touch) {
    const float distance = touch.location.x - touch.start.x;
    const bool pastEnd = (distance > 0 && m_iCurrent == 0) || (distance < 0 && m_iCurrent + 1 == m_host.cardCount());
    if (m_bDragging && pastEnd) {
        m_pTableView->setBounceable(true);
    }
}

void CEntourageList::ccTouchEnded(const Touch& touch) {
    if (!m_bDragging) {
        return;
    }
    const Point moved = touch.location - touch.start;
    // A tap moves at most 10 points on both axes, a swipe more than 80 sideways. In between, say
    // at 40, the page stays the same and the list slides back to it.
    if (std::abs(moved.x) <= kTapReach && std::abs(moved.y) <= kTapReach) {
        tapCard();
    }
    int page = m_iCurrent;
    if (moved.x > kSwipeDistance) {
        page = std::max(page - 1, 0);
    } else if (moved.x < -kSwipeDistance) {
        // The limit is the number of cards, not of pages. With 3 cards, page 2 stays at min(3, 2)
        // = 2; with none, the outer max turns -1 into 0.
        page = std::max(std::min(page + 1, m_host.cardCount() - 1), 0);
    }
    if (page != m_iCurrent) {
        CEntourage::m_iIdx = m_iCurrent = page;
        m_host.showCard(page);
    }
    m_pTableView->setContentOffsetInDuration(pageOffset(), 0.03f);
    m_pTableView->setBounceable(false);
    m_pTableView->setFlagTouchMove(true);
    m_bDragging = false;
}

void CEntourageList::tapCard() {
    const TableCell* cell = m_pTableView->cellAtIndex(m_iCurrent);
    const CARDDATA* card = m_host.cardAt(m_iCurrent);
    if (!cell || !card) {
        return logLine("line-up: no card at index ", m_iCurrent);
    }
    if (card->allotIds == kNoFates) {
        prompt(text("PY_ZHANWUPEIYUAN"));
    } else if (Node* view = cell->getChildByTag(kCardTag)) {
        _turnCardAnimation(view);
    }
}

void CEntourageList::_turnCardAnimation(Node* view) {
    m_bIsTurning = true;
    // The panel is toggled 0.15 s into the 0.3 s orbit, so the change falls in the middle of the
    // turn. The steps last 0.15 + 0.3 + 0.15 + 0.1 + 0.05 = 0.75 s.
    const Action turn =
        sequence(scaleBy(0.15f, 1.2f), spawn(orbit(0.3f, -180, 180), sequence(delay(0.15f), callWithNode(_showPair))),
                 scaleTo(0.15f, 1), scaleBy(0.1f, 1.1f), scaleTo(0.05f, 1));
    view->run(turn);
    // Touches are taken again 0.5 s after the animation, which is 1.25 s after it began.
    after(turn.duration() + 0.5f, [] { m_bIsTurning = false; });
}

void CEntourageList::_updateTableView() {
    // ccTouchEnded sets both indexes together, so a swipe is not seen here as a change and does
    // not lead to a second showCard.
    if (m_iCurrent != CEntourage::m_iIdx) {
        m_iCurrent = CEntourage::m_iIdx;
        m_pTableView->setContentOffset(pageOffset());
        m_host.showCard(m_iCurrent);
    }
}

Point CEntourageList::pageOffset() const {
    // Page 2 gives -1040: the content moves left as the page number grows.
    return {-kPage.width * m_iCurrent, 0};
}

}  // namespace tavik
