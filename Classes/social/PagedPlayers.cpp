/*
 * Gives a list of players its paging: a horizontal table, a pager that turns it by dragging, and
 * the figures for the friends screen's strip. Derived lists supply the players and fill the cells,
 * while page counts are worked out afresh from the players at each call. addPages must run before
 * the other paging methods, as it makes the table and the pager.
 */
#include "social/PagedPlayers.h"

#include <algorithm>

#include "core/MainScene.h"
#include "social/FriendManage.h"

namespace tavik {

CPagedPlayers::CPagedPlayers() {
    scene().friendData();
    // Sharing the store keeps it alive for as long as this list is.
    m_data = scene().shareNewFriendData();
}

// The table holds whole pages: 7 players at 5 cells to a page make 10 cells, so fillCell must cope
// with 3 that have no player.
void CPagedPlayers::addPages(float height, int cellsPerPage, float turningDistance) {
    constexpr int kPagerPriority = 1;
    m_table = place(this,
                    listView({.view = {kPageWidth, height},
                              .cell = {kPageWidth / static_cast<float>(cellsPerPage), height},
                              .direction = Direction::Horizontal,
                              .order = FillOrder::TopDown,
                              .count = [this, cellsPerPage] { return countPage() * cellsPerPage; },
                              .fill = [this](TableCell* cell, int index) { fillCell(cell, index); }}),
                    {20, 0});
    m_pager = place(this, dragPager(m_table, {.area = {{25, 5}, {905, 545}},
                                              .pageWidth = kPageWidth,
                                              .threshold = turningDistance,
                                              .priority = kPagerPriority,
                                              .pageCount = [this] { return countPage(); },
                                              .settled = [this] { renewInfo(); }}));
    renewScrolling();
}

// The pointer leads into the vector itself, so it must not be kept once players are added or
// removed.
PLAYERDATA* CPagedPlayers::playerAt(int index) const {
    return index >= 0 && index < std::ssize(players()) ? &players()[static_cast<std::size_t>(index)] : nullptr;
}

// Rounds up: 5 players give 9 / 5 = 1 page, 6 give 10 / 5 = 2, and none give 0.
int CPagedPlayers::countPage() const {
    return (static_cast<int>(players().size()) + kPerPage - 1) / kPerPage;
}

int CPagedPlayers::page() const {
    // The pager can still stand on a page that has just vanished, so its number is capped.
    return std::min(m_pager->page(), countPage());
}

void CPagedPlayers::renewScrolling() {
    m_table->setTouchEnabled(countPage() != 1);
}

void CPagedPlayers::renewInfo() const {
    if (CFriendManage* screen = scene().getFriendManage()) {
        screen->renewInfoModule(static_cast<int>(players().size()), page(), countPage());
    }
}

void CPagedPlayers::reloadPages() {
    renewInfo();
    m_table->reloadData();
    m_pager->glideToPage(std::max(page(), 1), 0.1f);
}

}  // namespace tavik
