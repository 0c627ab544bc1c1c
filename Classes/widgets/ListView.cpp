/*
 * Turns a table's data source and delegate calls into calls of the functions in ListOptions, which
 * one adapter owned by the list holds.
 */
#include "widgets/ListView.h"

namespace tavik {

class CListView::Adapter : public TableDataSource, public TableDelegate {
public:
    explicit Adapter(ListOptions given) : options(std::move(given)) {}

    Size cellSizeForTable(TableView* /*table*/) override { return options.cell; }

    int numberOfCellsInTableView(TableView* /*table*/) override { return options.count ? options.count() : 1; }

    TableCell* tableCellAtIndex(TableView* table, int index) override {
        TableCell* cell = table->emptyCell();
        // Called unchecked, unlike the other functions, so a list has to be given a fill.
        options.fill(cell, index);
        return cell;
    }

    void tableCellTouched(TableView* /*table*/, TableCell* cell) override {
        if (options.tap) {
            options.tap(cell->getIdx());
        }
    }

    void scrollViewDidScroll(TableView* /*table*/) override {
        if (options.scrolled) {
            options.scrolled();
        }
    }

    ListOptions options;
};

CListView::CListView(ListOptions options) : CListView(std::make_unique<Adapter>(std::move(options))) {}

// The base is built before m_adapter, while the parameter still owns the adapter, so the pointers
// given to the base are valid and it can fill cells during its own construction.
CListView::CListView(std::unique_ptr<Adapter> adapter)
    : CTollgateTavleView(adapter.get(), adapter->options.view,
                         {adapter->options.direction, adapter->options.order, adapter.get()}),
      m_adapter(std::move(adapter)) {
    setTouchPriority(m_adapter->options.priority);
}

// Defined here, where Adapter is complete, as unique_ptr needs it to delete.
CListView::~CListView() = default;

CListView* listView(ListOptions options) {
    return createNode<CListView>(std::move(options));
}

}  // namespace tavik
