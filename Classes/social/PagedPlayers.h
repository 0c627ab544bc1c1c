#pragma once

#include <memory>

#include "social/NewFriendData.h"
#include "widgets/DragPager.h"
#include "widgets/ListView.h"

namespace tavik {

/// A list of the friends screen that shows five players to a page, and turns its pages by a drag.
class CPagedPlayers : public Layer {
protected:
    static constexpr int kPerPage = 5;
    static constexpr float kPageWidth = 920;

    CPagedPlayers();

    virtual std::vector<PLAYERDATA>& players() const = 0;
    virtual void fillCell(TableCell* cell, int index) = 0;

    void addPages(float height, int cellsPerPage, float turningDistance);
    /// Null when the list has no such entry.
    PLAYERDATA* playerAt(int index) const;
    int countPage() const;
    /// From 1, but 0 while the list is empty.
    int page() const;
    /// A single page does not follow the finger.
    void renewScrolling();
    /// Puts the count and the page on the screen's strip.
    void renewInfo() const;
    /// After a player has left the list.
    void reloadPages();

    CNewFriendData& data() const { return *m_data; }
    CListView& table() const { return *m_table; }
    CDragPager& pager() const { return *m_pager; }

private:
    std::shared_ptr<CNewFriendData> m_data;
    Ref<CListView> m_table;
    Ref<CDragPager> m_pager;
};

}  // namespace tavik
