/*
 * Shows today's shop offers or today's exchanges in one scrolling table, with the list type
 * choosing the rows, title and cell height. The type must be set between init and loadUi, as init
 * builds nothing visible. A purchase or exchange notes its row in m_selected and its context in
 * the shared data; the next loadTableView drops the used entry and builds the table anew. Closing
 * empties the list on show and gives the board its idle priority back.
 */
#include "shop/BoxShopOrExchangeList.h"

#include <utility>

#include "backpack/PropsTips.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "net/Request.h"
#include "shop/BoxExchangeRow.h"
#include "shop/BoxShopBuyFrame.h"
#include "widgets/ItemIcon.h"
#include "widgets/ItemTips.h"
#include "widgets/ListView.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

// The popup lets touches through to its table; the board behind it swallows the rest.
enum Priority { kPopup = -2, kRowButtons = 2 };

constexpr Size kView{480, 420};
constexpr int kTipsPosition = 4;

}  // namespace

// Fails without the shared data, because the title, the row count and the cells all read from it.
bool CBoxShopOrExchangeList::init() {
    if (!m_data) {
        return false;
    }
    Layer::init();
    claimTouches(kPopup, false);
    return true;
}

void CBoxShopOrExchangeList::loadUi() {
    m_shade = place(this, dimLayer(), {}, {.z = 1, .tag = kShadeTag});
    m_panel = place(this, emptySprite(), kWindowCentre, {.z = 2, .tag = kPanelTag});
    popIn(m_panel);
    place(m_panel, sprite("ui/merchant.png"), {-280, 0}, {.z = 1});
    Node* sheet = place(m_panel, sprite("ui/choujiangbg.png"), {130, 0});
    place(sheet, getButton(kCloseButton, [this] { deleteAction(); }, {.priority = kPopup}), {560, 560});
    m_title =
        place(m_panel, getLabel(title(), 20, kYellow, {520, 80}, Align::Left), {140, 193}, {.z = 1, .tag = kTitleTag});
    place(m_panel, nineSlice("ui/promptBoxBg.png", {500, 450}), {130, -25}, {.z = 1});
    loadTableView();
}

// An exchange takes two records, so six records make three rows.
int CBoxShopOrExchangeList::rowCount() const {
    return static_cast<int>(isShop() ? m_data->getTodayShopList().size() : m_data->getTodayExchangeList().size() / 2);
}

std::string CBoxShopOrExchangeList::title() const {
    return format(isShop() ? "BOX_SHANGDIANLIST" : "BOX_DUIHUANLIST", "\"", rowCount(), "\"");
}

// The old table goes before an entry is erased, so that it is not left showing rows that no longer
// match the list. The title is set after the erasing because it contains the row count.
void CBoxShopOrExchangeList::loadTableView() {
    removeNode(m_table);
    // Cleared at once, since the path for an empty list returns without making a new table.
    m_table = nullptr;
    dropUsedEntry();
    setText(m_title, title());
    if (rowCount() == 0) {
        if (CBoxSystem* board = scene().getBoxSystem()) {
            board->deleteRetain(m_list);
        }
        return;
    }
    const Size cellSize{kView.width, isShop() ? 105 : 153};
    const auto fill = [this](TableCell* cell, int row) {
        // The row is checked against the current list, which may have become shorter since the
        // cell was asked for.
        if (row < rowCount()) {
            isShop() ? loadShop(cell, row) : loadExchange(cell, row);
        }
    };
    CListView* table = listView({.view = kView,
                                 .cell = cellSize,
                                 .order = FillOrder::TopDown,
                                 .count = [this] { return rowCount(); },
                                 .fill = fill});
    // Bounces when the rows are taller than the view of 420. Four offers of 105 fill it exactly
    // and stay still, while five make 525 and bounce; for exchanges of 153, two make 306 and three
    // make 459.
    table->setBounceable(rowCount() * cellSize.height > kView.height);
    m_table = place(m_panel, table, {-110, -235}, {.z = 5});
}

void CBoxShopOrExchangeList::dropUsedEntry() {
    // Takes the selection and clears it together, so one action drops at most one entry and a
    // plain reload drops none. The first load, with nothing selected, passes through here
    // unharmed.
    const auto row = std::exchange(m_selected, std::nullopt);
    if (!row || *row >= rowCount()) {
        return;
    }
    if (!isShop()) {
        // An exchange can be made once, so its cost and reward go together. Row 2 erases records 4
        // and 5, which keeps the later pairs aligned.
        auto& records = m_data->getTodayExchangeList();
        const auto cost = records.begin() + 2 * *row;
        records.erase(cost, cost + 2);
    } else if (auto& offers = m_data->getTodayShopList(); offers[*row].remaining == 0) {
        // An offer with units left stays in the list; it goes when the last one is bought.
        offers.erase(offers.begin() + *row);
    }
}

void CBoxShopOrExchangeList::loadShop(Node* cell, int row) {
    const BOXSHOPDATA& goods = m_data->getTodayShopList()[row];
    Node* icon = getShop(goods.quality, getWay(goods.itemKind) + goods.icon, goods.remaining);
    // The capture copies the whole offer, although goods is a reference, so the tips do not depend
    // on the vector staying unchanged.
    const auto describe = [this, goods] { showInfo(goods.itemKind, goods.itemId, goods.name); };
    CCButton* info = getButton(icon, describe, {.priority = kRowButtons, .id = goods.itemKind, .idx = goods.itemId});
    info->setIdxBack(row);
    place(cell, info, {85, 55}, {.z = 2});
    place(cell, getLabel(goods.name, 21, kYellow, {120, 80}, Align::Left), {215, 50}, {.z = 6});
    // The price and the buy button share their tag.
    place(cell, getLabel(strFormat("%d", goods.price), 19, kYellow, {120, 80}, Align::Left), {255, 15},
          {.z = 6, .tag = kBuyTag});
    place(cell, sprite(goods.currencyIcon()), {175, 40}, {.z = 2});
    place(cell,
          getButton(kGreenAshButton, [this, row] { loadBuyFrame(row); },
                    {.caption = text("BOX_GOUMAI"), .fontSize = 30, .priority = kRowButtons, .id = row}),
          {375, 55}, {.z = 2, .tag = kBuyTag});
}

void CBoxShopOrExchangeList::loadExchange(Node* cell, int row) {
    const EXCHANGEDATA& cost = m_data->getTodayExchangeList()[2 * row];
    const EXCHANGEDATA& reward = m_data->getTodayExchangeList()[2 * row + 1];
    // Builds one half of the row, then finds its button by tag to attach the kind, the item id and
    // the record's index. For row 1 the cost is record 2 and the reward record 3.
    const auto addSide = [&](const EXCHANGEDATA& item, float x, const std::string& amount, int tag, int record) {
        addExchangeSide(
            cell, item, {x, 84}, amount, kRowButtons, [this, item] { showInfo(item.itemKind, item.itemId, item.name); },
            tag);
        auto* icon = cell->getChildByTag<CCButton>(tag);
        icon->setId(item.itemKind);
        icon->setIdx(item.itemId);
        icon->setIdxBack(record);
    };
    // Owned units decide both the text and the button: with 3 owned and 5 required the exchange is
    // disabled.
    const std::uint32_t owned = ownedOf(cost);
    addSide(cost, 110, ownedAndRequired(owned, cost), kCostIconTag, 2 * row);
    place(cell, sprite("ui/arrowGreen.png"), {255, 125}, {.z = 3});
    place(cell,
          getButton(kGreenAshButton, [this, row, id = cost.exchangeId] { exchangeRequest(row, id); },
                    {.caption = text("P_DUIHUAN"),
                     .priority = kRowButtons,
                     .id = row,
                     .size = Size{145, 75},
                     .disabled = owned < cost.count}),
          {255, 66}, {.z = 2});
    addSide(reward, 398, strFormat("%d", reward.count), kRewardIconTag, 2 * row + 1);
}

void CBoxShopOrExchangeList::showInfo(ItemKind kind, int itemId, const std::string& name) {
    switch (kind) {
        case ItemKind::Card: break;
        case ItemKind::Skill:
        case ItemKind::Equip: showItemTips(kind, itemId, this, kTipsPosition, name); break;
        // Every other kind, prestige and experience too, has the goods tips.
        default: scene().replacePropsTips({.name = name, .goodsId = itemId, .kind = kind, .position = kTipsPosition});
    }
}

// The context is set to TodaysShop so that changeGoodsDataNum lowers the stock in today's list and
// not in the merchant's. The row is kept for dropUsedEntry, which removes the offer if it sells
// out.
void CBoxShopOrExchangeList::loadBuyFrame(int row) {
    if (row < rowCount()) {
        m_selected = row;
        CBoxShopBuyFrame::offer(m_data->getTodayShopList()[row]);
        m_data->getGoodsType() = BoxContext::TodaysShop;
    }
}

// The server is sent the exchange's id, while the row stays here to say which pair to drop. The
// TodaysExchanges context makes receiveExchangeUpData call loadTableView when the answer comes.
void CBoxShopOrExchangeList::exchangeRequest(int row, std::uint32_t exchangeId) {
    m_selected = row;
    request(Request::MakeBoxExchange).u32(exchangeId).sendAndWait();
    m_data->getGoodsType() = BoxContext::TodaysExchanges;
}

// The removal waits for the panel's shrinking to end, so the list is not emptied while the table
// is still visible.
void CBoxShopOrExchangeList::deleteAction() {
    animate(m_shade, fadeTo(0.5f, 0));
    shrinkOut(m_panel, [this] { deleteThis(); });
}

// Today's lists are filled by appending, so the one on show must be emptied here, or opening it
// again would show its old entries alongside the new ones. The idle priority undoes the one that
// openTodayList gave the board.
void CBoxShopOrExchangeList::deleteThis() {
    isShop() ? m_data->deleteSpaceForShopList() : m_data->deleteSpaceForExchangeList();
    if (CBoxSystem* board = scene().getBoxSystem()) {
        board->setBoxLayerPriority(CBoxSystem::kIdle);
    }
    removeFromParent();
}

}  // namespace tavik
