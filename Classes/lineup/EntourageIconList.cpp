/*
 * Shows the places of the line-up as a horizontal strip and marks the selected one. The selection
 * is CEntourage::m_iIdx, which other code sets too; m_iSelect remembers what the selection frame
 * shows. update compares the two, and on a difference moves the frame and has the host show the
 * card. A press here sets both at once, so that comparison stays quiet for it.
 */
#include "lineup/EntourageIconList.h"

#include "core/Ui.h"
#include "engine/Log.h"
#include "lineup/Entourage.h"
#include "lineup/EntourageList.h"
#include "lineup/QualityGlow.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr Size kCell{104, 104};
constexpr Point kCellCentre{52, 52};
// The player level that opens each place; the first three are open from the start.
constexpr std::array<int, kPlaceCount> kOpenLevels{0, 0, 0, 13, 20, 30};
constexpr int kBackgroundTag = 0;

}  // namespace

bool CEntourageIconList::init() {
    Layer::init();
    m_iOpenCount = m_host.openCount();
    m_pSelectFrame = sprite("ui/selecticon.png");
    // _resetSelectFrame uses the sprite without a test, so init must fail here.
    if (!m_pSelectFrame) {
        logLine("line-up: the place strip has no selection frame");
        return false;
    }
    CListView* strip = listView({.view = {624, 104},
                                 .cell = kCell,
                                 .direction = Direction::Horizontal,
                                 .count = [] { return kPlaceCount; },
                                 .fill = [this](TableCell* cell, int index) { _createCell(cell, index); }});
    strip->setFlagTouchMove(true);
    m_pTableView = place(this, strip);
    _resetSelectFrame(0);
    scheduleUpdate();
    return true;
}

void CEntourageIconList::_createCell(Node* cell, int index) {
    place(cell, sprite(isLocked(index) ? "ui/propsBg_zClose.png" : "ui/propsBg2.png"), kCellCentre,
          {.tag = kBackgroundTag});
    if (const CARDDATA* card = m_host.cardAt(index)) {
        place(cell, withQualityGlow(getCardIcon(card->quality, -1, card->iconFile, card->stage), card->quality, 5),
              kCellCentre);
    }
    place(cell,
          getButton(nullptr, [this, index] { _clickIcon(index); },
                    {.priority = CEntourage::kButtonPriority, .id = index, .size = kCell}),
          kCellCentre);
}

// The card list notices the new selection, and has the screen refreshed.
void CEntourageIconList::_clickIcon(int index) {
    if (CEntourageList::m_bIsTurning) {
        return;
    }
    if (isLocked(index)) {
        // In the own line-up a locked index 3 is answered with level 13; a visited one has no
        // level to reach, so it gets another text.
        return prompt(m_host.isOwn() ? format("J_DENGJIKAIFANG", kOpenLevels[index]) : text("J_WUDUIXIANG"));
    }
    if (!m_host.cardAt(index)) {
        return prompt(text("J_HAIWEIXUANZHEKAPAI"));
    }
    CEntourage::m_iIdx = index;
    _resetSelectFrame(index);
}

void CEntourageIconList::_resetSelectFrame(int index) {
    m_iSelect = index;
    // One sprite serves all cells, and must leave the old one before it can join another.
    m_pSelectFrame->removeFromParent();
    place(m_pTableView->cellAtIndex(index), m_pSelectFrame.get(), kCellCentre, {.z = 100});
}

void CEntourageIconList::update(float /*seconds*/) {
    if (m_iSelect != CEntourage::m_iIdx) {
        _resetSelectFrame(CEntourage::m_iIdx);
        // m_iSelect is already the new index here; without that step the card would be rebuilt at
        // each update.
        m_host.showCard(m_iSelect);
    }
}

}  // namespace tavik
