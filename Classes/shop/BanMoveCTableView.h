#pragma once

#include "engine/TableView.h"

namespace tavik {

// A table whose dragging can be switched off. A drag then counts as a tap where it ends.
class CBanMoveCTableView : public TableView {
public:
    using TableView::TableView;

    static CBanMoveCTableView* create(TableDataSource* source, Size viewSize, TableOptions options) {
        return createNode<CBanMoveCTableView>(source, viewSize, options);
    }

    bool getFlagTouchMove() const { return m_draggable; }
    void setFlagTouchMove(bool draggable) { m_draggable = draggable; }

    void ccTouchMoved(const Touch& touch) override {
        if (m_draggable) {
            TableView::ccTouchMoved(touch);
        }
    }

private:
    bool m_draggable = true;
};

}  // namespace tavik
