/*
 * Lays out equally sized cells in a scrolling row or column and holds cells just for the indexes
 * in view. The source supplies the cell size, the count and the cells. Opening, reloading and
 * scrolling all end in loadVisibleCells, which moves cells that left the view to the spares and
 * then asks the source for the missing ones. While it answers, the source may take a spare or new
 * cell, which is stamped with the index being filled. Positions depend on the measured size and
 * count, so measuring comes first.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavik {

TableView::TableView(TableDataSource* source, Size viewSize, TableOptions options)
    : ScrollView(viewSize), m_source(source), m_delegate(options.delegate), m_fill(options.fill) {
    // The base version is called because this class's own would go on to showStart and question
    // the source; init does that later.
    ScrollView::setDirection(options.direction);
}

bool TableView::init() {
    showStart();
    return true;
}

void TableView::setDirection(Direction direction) {
    if (direction != getDirection()) {
        ScrollView::setDirection(direction);
        showStart();
    }
}

void TableView::measure() {
    m_cellSize = m_source->cellSizeForTable(this);
    m_count = std::max(0, m_source->numberOfCellsInTableView(this));
    const float count = static_cast<float>(m_count);
    setContainerSize(horizontal() ? Size(m_cellSize.width * count, m_cellSize.height)
                                  : Size(m_cellSize.width, m_cellSize.height * count));
}

void TableView::showStart() {
    measure();
    stopMoving();
    const bool fromTop = m_fill == FillOrder::TopDown || (m_count == 1 && minContainerOffset().y < 0);
    getContainer()->setPosition({0, !horizontal() && fromTop ? minContainerOffset().y : 0});
    // Cells kept from before must move, since a new count or direction changes their places and
    // loading skips indexes that already have a cell.
    for (TableCell* cell : m_cells) {
        cell->setPosition(cellPosition(cell->getIdx()));
    }
    loadVisibleCells();
}

// Short content that is filled bottom-up rests on the bottom edge, where it opens.
Point TableView::restingOffset(Point offset) const {
    Point rest = ScrollView::restingOffset(offset);
    if (!horizontal() && m_fill == FillOrder::BottomUp) {
        rest.y = std::min(rest.y, 0.0f);
    }
    return rest;
}

void TableView::reloadData() {
    for (auto& cell : std::exchange(m_cells, {})) {
        retire(std::move(cell));
    }
    // This is still the count from before the reload: a table that was empty opens at its start,
    // any other is not sent back there.
    if (m_count == 0) {
        return showStart();
    }
    measure();
    loadVisibleCells();
}

void TableView::updateCellAtIndex(int index) {
    // The reference keeps the cell alive once it is erased from the list; an index without a
    // loaded cell is ignored.
    if (Ref<TableCell> cell = cellAtIndex(index)) {
        std::erase(m_cells, cell);
        retire(std::move(cell));
        loadVisibleCells();
    }
}

TableCell* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(m_cells, index, &TableCell::getIdx);
    return found == m_cells.end() ? nullptr : found->get();
}

Point TableView::cellPosition(int index) const {
    if (horizontal()) {
        return {m_cellSize.width * static_cast<float>(index), 0};
    }
    // As y points up, top-down order counts from the far end: of 5 cells 80 high, index 0 lies at
    // y 320 and index 4 at 0.
    return {0, m_cellSize.height * static_cast<float>(m_fill == FillOrder::TopDown ? m_count - 1 - index : index)};
}

std::optional<int> TableView::indexAt(Point inContainer) const {
    const float slot = horizontal() ? inContainer.x / m_cellSize.width : inContainer.y / m_cellSize.height;
    // Written as a negation so that NaN, from 0 / 0 with a zero cell size, is refused too.
    if (!(slot >= 0 && slot < static_cast<float>(m_count))) {
        return {};
    }
    const int fromStart = static_cast<int>(slot);
    return !horizontal() && m_fill == FillOrder::TopDown ? m_count - 1 - fromStart : fromStart;
}

void TableView::loadVisibleCells() {
    // A data source may scroll or reload the table while it fills a cell.
    if (std::exchange(m_loading, true)) {
        return;
    }
    const HoldAncestry hold(this);
    const auto inView = [this](int index) {
        const Point corner = cellPosition(index) + getContentOffset();
        return index < m_count && (horizontal() ? corner.x < getViewSize().width && corner.x + m_cellSize.width > 0
                                                : corner.y < getViewSize().height && corner.y + m_cellSize.height > 0);
    };
    // Walks a copy, because erasing from the list itself would invalidate the loop. Retiring comes
    // before filling so that the source can reuse these cells at once.
    for (const auto cells = m_cells; const auto& cell : cells) {
        if (!inView(cell->getIdx())) {
            std::erase(m_cells, cell);
            retire(cell);
        }
    }
    for (int index = 0; index < m_count; ++index) {
        if (inView(index) && !cellAtIndex(index)) {
            fillCell(index);
        }
    }
    m_loading = false;
}

void TableView::fillCell(int index) {
    // Must be set before the source is asked, as dequeueCell and newCell read it.
    m_filling = index;
    TableCell* cell = m_source->tableCellAtIndex(this, index);
    if (!cell) {
        return;
    }
    cell->m_index = index;
    // Keeps the list in ascending index order, which lower_bound relies on.
    m_cells.insert(std::ranges::lower_bound(m_cells, index, {}, &TableCell::getIdx), cell);
    place(getContainer(), cell, cellPosition(index));
}

void TableView::retire(Ref<TableCell> cell) {
    // Without clean-up, so that a cell which comes back unchanged goes on with its animations.
    cell->removeFromParent(false);
    m_spare.push_back(std::move(cell));
}

TableCell* TableView::dequeueCell() {
    if (m_spare.empty()) {
        return nullptr;
    }
    // The cell that last showed this index, when there is one.
    auto chosen = std::ranges::find(m_spare, m_filling, &TableCell::getIdx);
    if (chosen == m_spare.end()) {
        chosen = m_spare.begin();
    }
    TableCell* cell = *chosen;
    // Holds the cell past the erase below, which drops the spare list's reference.
    cell->retain();
    cell->autorelease();
    m_spare.erase(chosen);
    cell->m_index = m_filling;
    return cell;
}

TableCell* TableView::newCell() {
    // A source that never reuses cells must not pile them up.
    m_spare.clear();
    auto* cell = make<TableCell>();
    cell->m_index = m_filling;
    return cell;
}

TableCell* TableView::emptyCell() {
    TableCell* cell = dequeueCell();
    if (!cell) {
        return newCell();
    }
    cell->removeAllChildren();
    // Does the clean-up that retire left out, so nothing of the old use runs on.
    cell->cleanup();
    return cell;
}

void TableView::didScroll() {
    loadVisibleCells();
    if (m_delegate) {
        m_delegate->scrollViewDidScroll(this);
    }
}

void TableView::tapAt(Point inContainer) {
    const auto index = indexAt(inContainer);
    // Held during the call, since the delegate may reload the table and so retire the cell.
    if (const Ref<TableCell> cell = index ? cellAtIndex(*index) : nullptr; cell && m_delegate) {
        m_delegate->tableCellTouched(this, cell);
    }
}

void TableView::ccTouchEnded(const Touch& touch) {
    // Where the finger was lifted does not matter: a touch that began on a cell and did not drag taps it.
    if (isDragging() && !isTouchMoved() && isShown()) {
        tapAt(getContainer()->convertToLocal(touch.location));
    }
    ScrollView::ccTouchEnded(touch);
}

TableView* tableView(TableDataSource* source, Size viewSize, TableOptions options) {
    return createNode<TableView>(source, viewSize, options);
}

}  // namespace tavik
