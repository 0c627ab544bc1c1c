#pragma once

#include <functional>
#include <memory>

#include "widgets/TollgateTavleView.h"

namespace tavik {

struct ListOptions {
    Size view{};
    Size cell{};
    Direction direction = Direction::Vertical;
    FillOrder order = FillOrder::BottomUp;
    Code priority = 0;
    // By default there is one cell.
    std::function<int()> count{};
    // Given an empty cell. The first calls come before `listView` has returned.
    std::function<void(TableCell* cell, int index)> fill{};
    std::function<void(int index)> tap{};
    std::function<void()> scrolled{};
};

// A list that needs no data source and no delegate.
class CListView : public CTollgateTavleView {
public:
    explicit CListView(ListOptions options);
    ~CListView() override;

private:
    class Adapter;

    explicit CListView(std::unique_ptr<Adapter> adapter);

    std::unique_ptr<Adapter> m_adapter;
};

// Positioned by its lower-left corner.
CListView* listView(ListOptions options);

}  // namespace tavik
