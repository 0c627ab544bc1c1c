#pragma once

#include "engine/TableView.h"

namespace tavik {

// A list for checking a sale of many items, so far with empty rows. No screen opens it.
class CTipsForSellLayer : public Layer, private TableDataSource {
public:
    bool init() override;

private:
    void addButtons();
    void moveScrollBar(const TableView& table);

    Size cellSizeForTable(TableView* table) override;
    int numberOfCellsInTableView(TableView* table) override;
    TableCell* tableCellAtIndex(TableView* table, int index) override;

    Ref<Node> m_thumb;
};

}  // namespace tavik
