/*
 * Lets the town's middle picture be dragged sideways, by placing it in a list view whose cell is
 * as large as the whole strip. The layer follows the same touches to tell a drag from a tap, and
 * keeps the offset in CMainTownLayer, from where the next init restores it.
 */
#include "town/BuildingLayer.h"

#include <algorithm>
#include <cmath>

#include "data/User.h"
#include "town/MainTownLayer.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr Size kStrip{1920, 640};
constexpr float kDragDistance = 50;

}  // namespace

bool CBuildingLayer::init() {
    Layer::init();
    m_pTableView = place(this,
                         listView({.view = kWindowSize,
                                   .cell = kStrip,
                                   .direction = Direction::Horizontal,
                                   .priority = kPriority,
                                   .fill = [this](TableCell* cell, int) { cell->addChild(m_pSprite); }}),
                         {}, {.tag = kViewTag});
    // The last drag may have pulled the strip past one of its ends.
    const float saved = std::clamp(CMainTownLayer::m_fMiddleOffset, kWindowSize.width - kStrip.width, 0.0f);
    // In a window 960 wide the offset runs from -960 to 0, so a saved 30 becomes 0.
    m_pTableView->setContentOffset({saved, 0});
    m_pTableView->setFlagTouchMove(player().guideStep != 0);
    claimTouches(kPriority, false);
    return true;
}

float CBuildingLayer::offset() const {
    return m_pTableView->getContentOffset().x;
}

bool CBuildingLayer::ccTouchBegan(const Touch& /*touch*/) {
    m_bIsMove = false;
    m_startOffset = offset();
    return true;
}

void CBuildingLayer::ccTouchMoved(const Touch& /*touch*/) {
    CMainTownLayer::m_fMiddleOffset = offset();
    // Moving from -100 to -150 is enough. The flag then stays set until the next touch begins,
    // even if the finger goes back.
    if (std::abs(offset() - m_startOffset) >= kDragDistance) {
        m_bIsMove = true;
    }
}

void CBuildingLayer::ccTouchEnded(const Touch& /*touch*/) {
    g_bIsTouchOtherPlace = true;
}

}  // namespace tavik
