/*
 * Fills a shop tab with offers that are bought with prestige. receiveData reads the offers and
 * then builds the list, which asks fillRow for its rows, two offers to a row. Touching an offer's
 * icon shows its details, and its green button runs exchangeAffair. That checks the prestige held,
 * the prestige history and the room in the pack, then sends the purchase and lowers the player's
 * prestige.
 */
#include "shop/PrestigeShop.h"

#include <utility>

#include "backpack/PageText.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "shop/ShopManage.h"
#include "widgets/ItemIcon.h"
#include "widgets/ItemTips.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kIconPriority = 3;
constexpr int kExchangePriority = 100;

// Coins and premium get a fixed name and picture here; other kinds are looked up by their id.
ItemLook getChangeShopName(ItemKind type, int id) {
    switch (type) {
        case ItemKind::Coins: return {text("P_TONGQIAN"), "ui/coin.png"};
        case ItemKind::Premium: return {text("P_XIANSHI"), "ui/money2.png"};
        default: return itemLook(type, id);
    }
}

bool lacksHistory(const SHOPDATA& offer) {
    // The two numbers may differ in sign type; cmp_less compares their values, so a negative one
    // is not turned into a huge unsigned one.
    return std::cmp_less(player().prestigeHistory, offer.history);
}

Label* line(std::string_view words, Colour colour = kWhite, float width = 200) {
    return getLabel(words, 22, colour, {width, 50}, Align::Left);
}

}  // namespace

void CPrestigeShop::receiveData(CPackage& in) {
    // The list passes in the type it has read; id, price and history follow in this order and
    // these widths, and reading them otherwise would shift the offers after it.
    m_offers = in.list<ItemKind>([&in](ItemKind type) {
        SHOPDATA offer{type};
        offer.id = in.u16();
        offer.price = in.u32();
        offer.history = in.u32();
        offer.look = getChangeShopName(type, offer.id);
        return offer;
    });
    // The view takes its row count and contents from m_offers, so it is built after they are
    // stored.
    loadBaseUi();
}

void CPrestigeShop::loadBaseUi() {
    place(this,
          listView({.view = {936, 530},
                    .cell = {936, 137},
                    .order = FillOrder::TopDown,
                    .count = [this] { return static_cast<int>(m_offers.size() + 1) / 2; },
                    .fill = [this](TableCell* cell, int row) { fillRow(cell, row); }}),
          {10, 10}, {.z = 6});
}

void CPrestigeShop::fillRow(Node* cell, int row) {
    // The second test leaves the right side of an odd last row empty. With 5 offers, row 2 shows
    // index 4 and stops at 5.
    for (int side = 0; side < 2 && 2 * row + side < std::ssize(m_offers); ++side) {
        place(cell, shopObject(m_offers[2 * row + side], 2 * row + side), {235 + 470 * side, 65});
    }
}

Node* CPrestigeShop::shopObject(const SHOPDATA& offer, int index) {
    Node* panel = make<Node>();
    place(panel, nineSlice("ui/s9panel.png", {460, 135}));
    // Makes a new picture on each call, because the normal and the pressed state each need a node
    // of their own. An offer without an icon file gives null.
    const auto icon = [&look = offer.look] {
        return look.iconFile.empty() ? nullptr : getShop(look.quality, look.iconFile);
    };
    CCButton* info =
        getButton(icon(), [this, offer] { showGoodsInfo(offer); }, {.priority = kIconPriority, .id = index});
    info->setImageForState(icon(), ButtonState::Pressed);
    place(panel, info, {-159, 0});

    fitLine(place(panel, line(offer.look.name, kYellow), {0, 15}), 155);
    fitLine(place(panel, line(text("P_NEED")), {0, -28}), 42);
    place(panel, sprite("ui/honor2.png"), {-45, -15}, {.scale = 0.7f});
    place(panel, line(std::to_string(offer.price)), {80, -28});
    place(panel,
          getButton(kGreenButton, [offer] { exchangeAffair(offer); },
                    {.caption = text("BOX_DUIHUANTISHI"), .priority = kExchangePriority, .id = index}),
          {130, 14});
    // The history line is red when exchangeAffair would refuse the offer for it, as both use
    // lacksHistory.
    place(panel, line(format("P_SWDD", offer.history), lacksHistory(offer) ? kRed : kGreen, 150), {175, -52});
    place(panel, sprite("ui/honor1.png"), {80, -40}, {.scale = 0.7f});
    return panel;
}

void CPrestigeShop::showGoodsInfo(const SHOPDATA& offer) {
    showItemTips(offer.type, offer.id, this, 1, offer.look.name);
}

void CPrestigeShop::exchangeAffair(const SHOPDATA& offer) {
    if (std::cmp_less(player().prestige, offer.price)) {
        return prompt(text("P_PRESTIGECOINBUZU"));
    }
    if (lacksHistory(offer)) {
        return prompt(format("P_HISTORYBUZU", offer.history));
    }
    if (refuseFullPack(offer.type)) {
        // refuseFullPack has already told the player why.
        return;
    }
    request(Request::BuyPrestigeItem).u8(offer.type).u16(offer.id).u16(1).sendAndWait();
    // Taken as soon as the request is sent. The first check ensured that the price is no more than
    // the prestige held, so this does not go below zero. The shop frame is renewed afterwards to
    // show the new amount.
    player().prestige -= static_cast<int>(offer.price);
    renewShopFrame();
}

}  // namespace tavik
