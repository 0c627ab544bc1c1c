/*
 * Adds to a table view two switches for touches and a band that scrolls with the rows.
 * SetVisiblePanel() shifts the cells to open a gap, and tapAt() undoes that shift for a tap. The
 * gap is three rows while the correction is the band's height, so the two have to agree.
 */
#include "widgets/TollgateTavleView.h"

#include <algorithm>
#include <span>

namespace tavik {

CTollgateTavleView* CTollgateTavleView::create(TableDataSource* source, Size viewSize, std::string_view panelPicture,
                                               TableOptions options) {
    auto* list = createNode<CTollgateTavleView>(source, viewSize, options);
    if (!panelPicture.empty()) {
        list->m_band = place(list->getContainer(), nineSlice(panelPicture), {}, {.z = -1, .visible = false});
    }
    return list;
}

bool CTollgateTavleView::init() {
    TableView::init();
    m_initialOffset = getContentOffset();
    return true;
}

float CTollgateTavleView::rowHeight() {
    return getDataSource()->cellSizeForTable(this).height;
}

int CTollgateTavleView::GetOffsetIdx(int index) {
    // With rows 50 high and the offset 100 above its start, two rows are taken off, so index 5
    // gives 3. The small reduction keeps rounding from turning an exact 2 into 1.
    return index - static_cast<int>((getContentOffset().y - m_initialOffset.y) / (rowHeight() - 0.001f));
}

void CTollgateTavleView::SetVisiblePanel(int index, bool show) {
    setShown(m_band, show);
    const Point shift{0, (show ? -3.0f : 3.0f) * rowHeight()};
    const std::span<const Ref<TableCell>> cells = visibleCells();
    // An index scrolled out before the first visible cell moves them all, and one past the last
    // moves none.
    for (TableCell* cell :
         cells.subspan(std::min(cells.size(), static_cast<std::size_t>(std::max(0, GetOffsetIdx(index)))))) {
        cell->setPosition(cell->getPosition() + shift);
    }
}

bool CTollgateTavleView::ccTouchBegan(const Touch& touch) {
    if (m_ignoresTouches) {
        return false;
    }
    if (isBandShown()) {
        const float aboveBand = getContainer()->convertToLocal(touch.location).y - m_band->getPosition().y;
        // A touch on the open band is declined, so the list neither scrolls nor takes a tap there.
        if (aboveBand > 0 && aboveBand < m_band->getContentSize().height) {
            return false;
        }
    }
    return TableView::ccTouchBegan(touch);
}

void CTollgateTavleView::ccTouchMoved(const Touch& touch) {
    if (!m_ignoresDrags) {
        TableView::ccTouchMoved(touch);
    }
}

void CTollgateTavleView::ccTouchEnded(const Touch& touch) {
    // A list hidden while the finger was down does not act on its release.
    if (isVisible()) {
        TableView::ccTouchEnded(touch);
    }
}

void CTollgateTavleView::tapAt(Point inContainer) {
    const float rowFoot = inContainer.y - (getFillOrder() == FillOrder::TopDown ? rowHeight() : 0);
    // Rows beyond the band stand lower than the base class expects, so the tap is raised. With
    // rows filled from the bottom, a band at 200 and 150 high, a tap at 120 becomes 270.
    if (isBandShown() && rowFoot < m_band->getPosition().y) {
        inContainer.y += m_band->getContentSize().height;
    }
    TableView::tapAt(inContainer);
}

}  // namespace tavik
