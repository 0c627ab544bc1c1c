#pragma once

#include "engine/Label.h"
#include "engine/TableView.h"

namespace tavik {

/// One row for each game server. A tap chooses the server, and puts its name into the header.
class CServerList : public Layer, private TableDataSource, private TableDelegate {
public:
    explicit CServerList(Label* header) : m_pWhichServer(header) {}

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Size cellSizeForTable(TableView* /*table*/) override { return {333, 71}; }
    int numberOfCellsInTableView(TableView* table) override;
    TableCell* tableCellAtIndex(TableView* table, int index) override;
    void tableCellTouched(TableView* /*table*/, TableCell* cell) override { choose(cell->getIdx()); }

    void _createCell(TableCell* cell, int index);
    void touchCell(int index);
    void choose(int index);

    Weak<Label> m_pWhichServer;
    bool m_tapped = false;  ///< the last touch ended about where it began
};

}  // namespace tavik
