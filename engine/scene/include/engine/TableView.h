#pragma once

#include <optional>
#include <vector>

#include "engine/ScrollView.h"

namespace tavik {

class TableView;

// Has no size; its children count from the cell's lower-left corner.
class TableCell : public Layer {
public:
    int getIdx() const { return m_index; }

private:
    friend class TableView;
    int m_index = -1;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    // Fills and returns `table->dequeueCell()` or `table->newCell()`, or just `table->emptyCell()`.
    virtual TableCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;
    virtual void tableCellTouched(TableView* /*table*/, TableCell* /*cell*/) {}
    virtual void scrollViewDidScroll(TableView* /*table*/) {}
};

enum class FillOrder { BottomUp, TopDown };

struct TableOptions {
    Direction direction = Direction::Vertical;
    FillOrder fill = FillOrder::BottomUp;
    TableDelegate* delegate = nullptr;
};

// A scroll view of equal cells, of which only the visible ones exist. The source and the delegate are not owned:
// they are usually the screen that the table is a child of.
class TableView : public ScrollView {
public:
    TableView(TableDataSource* source, Size viewSize, TableOptions options = {});

    // Builds the visible cells.
    bool init() override;

    TableDataSource* getDataSource() const { return m_source; }
    TableDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(TableDelegate* delegate) { m_delegate = delegate; }
    // Goes back to the opening offset.
    void setDirection(Direction direction) override;
    FillOrder getFillOrder() const { return m_fill; }

    // Fills the visible cells again and keeps the offset. A table that was empty shows its start.
    void reloadData();
    void updateCellAtIndex(int index);
    // Null for a cell that is not in view.
    TableCell* cellAtIndex(int index) const;
    // In order of index.
    const std::vector<Ref<TableCell>>& visibleCells() const { return m_cells; }
    // The cell that a point of the container lies in.
    std::optional<int> indexAt(Point inContainer) const;

    // For the data source. Each cell already has the index being filled.
    // One that scrolled out, with its children still on it, or null.
    TableCell* dequeueCell();
    TableCell* newCell();
    // One without children, reused if there is one.
    TableCell* emptyCell();

    void ccTouchEnded(const Touch& touch) override;

protected:
    void didScroll() override;
    Point restingOffset(Point offset) const override;
    // Tells the delegate of a tap at a point of the container.
    virtual void tapAt(Point inContainer);

private:
    bool horizontal() const { return getDirection() == Direction::Horizontal; }
    void measure();
    void showStart();
    void loadVisibleCells();
    void fillCell(int index);
    void retire(Ref<TableCell> cell);
    Point cellPosition(int index) const;

    TableDataSource* m_source;
    TableDelegate* m_delegate;
    FillOrder m_fill;
    Size m_cellSize;
    int m_count = 0;
    int m_filling = -1;
    bool m_loading = false;
    std::vector<Ref<TableCell>> m_cells;
    std::vector<Ref<TableCell>> m_spare;
};

TableView* tableView(TableDataSource* source, Size viewSize, TableOptions options = {});

}  // namespace tavik
