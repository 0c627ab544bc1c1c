/*
 * Shows the game servers as a table and turns a tap on a row into the login's chosen server. The
 * layer itself watches touches to tell a tap from a drag and leaves the result in m_tapped; the
 * row's button then calls touchCell, which goes on only after a tap. A choice must pass
 * EntryPanel::admits before the header and the login change.
 */
#include "login/ServerList.h"

#include <cmath>

#include "login/EntryPanel.h"
#include "login/Login.h"
#include "widgets/TollgateTavleView.h"

namespace tavik {
namespace {

constexpr int kPriority = -1;  // ahead of the table and the rows
constexpr int kRowPriority = 3;
constexpr std::size_t kRowsInView = 3;
// Applies to each axis by itself: a move of (10, -10) is still a tap, one of (11, 0) is not.
constexpr float kTapSlack = 10;

Sprite* marker(ServerState state) {
    switch (state) {
        case ServerState::Closed: return sprite("ui/close.png");
        case ServerState::New: return sprite("ui/newserver.png");
        case ServerState::Busy: return sprite("ui/busy.png");
    }
    return nullptr;
}

}  // namespace

bool CServerList::init() {
    Layer::init();
    // Being asked ahead of the rows lets ccTouchEnded settle m_tapped before a row's button
    // reports its click.
    claimTouches(kPriority, false);
    const TableOptions options{.fill = FillOrder::TopDown, .delegate = this};
    auto* table = place(this, CTollgateTavleView::create(this, {333, 213}, "ui/propertyBg.png", options));
    // The view is 213 high and a row 71, so exactly three rows fit.
    table->setFlagTouchMove(login().GetServerList().size() <= kRowsInView);
    return true;
}

int CServerList::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(login().GetServerList().size()) + 1;  // the last stays blank
}

TableCell* CServerList::tableCellAtIndex(TableView* table, int index) {
    TableCell* cell = table->emptyCell();
    _createCell(cell, index);
    return cell;
}

void CServerList::_createCell(TableCell* cell, int index) {
    const SERVERMSG* server = login().findServer(index);
    if (!server) {
        return;
    }
    place(cell, nineSlice("ui/propertyBg2.png", {330, 69}), {168, 0}, {.anchor = anchor::kBottom});
    place(cell, label(server->name, {.size = 26}), {168, 35});
    place(cell, marker(server->state), {285, 19}, {.anchor = anchor::kBottom});
    const auto onClick = [this, index] { touchCell(index); };
    const ButtonOptions options{.priority = kRowPriority, .size = Size{330, 65}};
    place(cell, getButton({"effect/blank.png", "effect/blank.png"}, onClick, options), {165, 34});
}

bool CServerList::ccTouchBegan(const Touch& /*touch*/) {
    m_tapped = false;
    return true;
}

void CServerList::ccTouchEnded(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    m_tapped = std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack;
}

void CServerList::touchCell(int index) {
    if (m_tapped) {
        choose(index);
    }
}

void CServerList::choose(int index) {
    // admits has to turn down null, as the name is read straight after it.
    if (const SERVERMSG* server = login().findServer(index); EntryPanel::admits(server)) {
        setText(m_pWhichServer, server->name);
        login().chooseServer(index);
    }
}

}  // namespace tavik
