#pragma once

#include <memory>

#include "engine/Label.h"
#include "widgets/DragPager.h"
#include "widgets/ListView.h"

namespace tavik {

class CNewCardMapData;

/// The handbook's pages of one quality, ten cards on each.
class CNewCardMapUi : public Layer {
public:
    explicit CNewCardMapUi(int kind);

    bool init() override;

    /// Shows what a combine has left of the opened entry's souls.
    void upDataSoulNumber();

private:
    void loadBaseUi();
    void loadHandBook(int page, Node* cell);
    void addEntry(Node* cell, int index, Point anchor);
    void checkHandbook(int index);
    void changePageFont();

    int m_enterance;
    std::shared_ptr<CNewCardMapData> m_mapData;
    int m_pageCount = 0;
    Ref<Label> m_pageLabel;
    Ref<CListView> m_tableView;
    Ref<CDragPager> m_pager;
};

}  // namespace tavik
