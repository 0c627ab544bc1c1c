/*
 * Turns the server's box messages into the lists and counters that the box screens share, then
 * opens or refreshes the screen concerned. The board, the merchant's goods and a box's exchanges
 * replace what was held, whereas today's two lists arrive in pages and grow until the last one is
 * in. The reading helpers take fields strictly in message order, so a field is read even when its
 * value is dropped. After an exchange, costs and rewards are applied to the player's own data
 * first, and m_goodsType then picks the screen to refresh.
 */
#include "shop/BoxListData.h"

#include <algorithm>
#include <utility>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/AddArticle.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "shop/BoxExchangeShop.h"
#include "shop/BoxShopOrExchangeList.h"
#include "shop/BoxSystem.h"

namespace tavik {
namespace {

// Adds to the end of the given list and clears nothing, which lets the pages of today's shop pile
// up; a caller that wants a fresh list must empty it first. The kind comes from the list reader,
// and the other fields must be read in exactly this order.
void appendOffers(CPackage& in, std::vector<BOXSHOPDATA>& offers) {
    const auto page = in.list<ItemKind>([&](ItemKind kind) {
        BOXSHOPDATA offer{.itemKind = kind};
        offer.offerId = in.u32();
        offer.itemId = in.u16();
        offer.quality = in.u8();
        offer.currency = in.read<ItemKind>();
        offer.price = in.u32();
        offer.remaining = in.u16();
        offer.icon = in.text(kIconWidth);
        offer.name = in.text(kNameWidth);
        return offer;
    });
    offers.insert(offers.end(), page.begin(), page.end());
}

// The message carries no icon, name or quality for an exchange, so they are looked up here by kind
// and id. Kinds above Card return early and keep an empty icon and name and quality 0.
void deployPath(EXCHANGEDATA& record) {
    if (record.itemKind > ItemKind::Card) {
        return;
    }
    ItemLook look = itemLook(record.itemKind, record.itemId);
    record.icon = std::move(look.iconFile);
    record.name = record.itemKind == ItemKind::Coins ? text("P_TONGQIAN") : std::move(look.name);
    record.quality = look.quality;
}

// Stops at zero, because the purse is unsigned and would wrap round: taking 250 from a purse of
// 100 takes 100 and leaves 0.
void spend(std::uint32_t& purse, std::uint32_t amount) {
    purse -= std::min(purse, amount);
}

// Reads key, spare field and count before looking at the kind, so that the next entry starts at
// the right place even for a kind that takes nothing. A message that ended too early changes
// nothing for this entry.
void takeCost(CPackage& in, ItemKind kind) {
    const int key = in.u16();
    in.u16();  // not used
    const std::uint32_t count = in.u32();
    if (in.overrun()) {
        return;
    }
    switch (kind) {
        // The count is widened before the minus sign is applied: 5 becomes -5, while negating it
        // as an unsigned 32-bit number would give 4294967291.
        case ItemKind::Goods: return deProps(key, -std::int64_t{count});
        case ItemKind::Skill: return removeSkillFromPackage(SkillPack::Backpack, key);
        case ItemKind::Equip: return delEquipDataByIdx(key);
        case ItemKind::Coins: return spend(player().coins, count);
        case ItemKind::Premium: return spend(player().premium, count);
        default: return;
    }
}

/// The name goes in after the formatting, since it may come from the wire.
void announceGain(const std::string& name, std::uint32_t count) {
    // Counted in bytes of the BOX_NOKEY text, so the two must change together. The first six bytes
    // precede the name and the rest is the format for the count; a shorter text is used whole as
    // the first part, which keeps substr within its range.
    constexpr std::size_t kNameOffset = 6;
    const std::string pattern = text("BOX_NOKEY");
    const std::size_t split = std::min(kNameOffset, pattern.size());
    prompt(pattern.substr(0, split) + name + strFormat(pattern.substr(split), count));
}

// The layout after the key depends on the kind, so each branch reads its own fields. The purse,
// pack and prompt for coins, premium and goods are touched after the overrun check, so a cut-off
// message gives no reward made of half-read values.
void giveReward(CPackage& in, ItemKind kind) {
    const int key = in.u16();
    if (kind == ItemKind::Coins || kind == ItemKind::Premium) {
        const std::string name = in.text(kNameWidth);
        in.u8();              // quality
        in.text(kIconWidth);  // icon
        const std::uint32_t amount = in.u32();
        if (!in.overrun()) {
            std::uint32_t& purse = kind == ItemKind::Coins ? player().coins : player().premium;
            purse = addSaturated(purse, amount);
            announceGain(name, amount);
        }
    } else if (kind == ItemKind::Goods) {
        // Whatever their kind, given goods take the slot that the server named.
        const ARTICLEDATA goods = readGoods(in);
        if (!in.overrun()) {
            inputDataToArticlePackage(goods, key);
            announceGain(goods.name, goods.count);
        }
    } else if (kind <= ItemKind::Equip) {
        if (const auto line = gainItem(in, kind, key)) {
            announceGain(line->name, static_cast<std::uint32_t>(line->count));
        }
    }
}

// Does nothing without a board. The board's priority is changed before the popup appears, and
// deleteThis in the popup sets it back. The list type must be set before loadUi, which builds the
// title and the rows from it.
void openTodayList(TodayList list) {
    CBoxSystem* board = scene().getBoxSystem();
    if (!board) {
        return;
    }
    board->setBoxLayerPriority(CBoxSystem::kUnderList);
    scene().loadBoxTodayList();
    CBoxShopOrExchangeList* popup = scene().getBoxShopOrExchangeList();
    popup->setListType(list);
    popup->loadUi();
}

}  // namespace

void CBoxListData::receiveBoxListData(CPackage& in) {
    deleteSpaceForAllBox();
    m_goodsType = BoxContext::Board;
    m_points = in.u32();
    m_exchangeCount = in.u16();
    m_buyCount = in.u16();
    m_boxes = in.list<std::uint8_t>([&](int kind) {
        BOXDATA box{.kind = kind};
        box.picture = in.text(kIconWidth);
        box.opened = in.flag();
        return box;
    });

    // Reads and clears the flag in one step, so one paid refresh is charged once. Without the flag
    // the whole screen is replaced; with it the cost is taken from the local purse and the board
    // on show is renewed in place.
    if (!std::exchange(m_renewBoxState, false)) {
        return scene().rePlaceBoxSystem();
    }
    spend(player().coins, kBoxRenewCost);
    if (CBoxSystem* board = scene().getBoxSystem()) {
        board->setRewboxState(true);
        board->renewFrameAction();
    }
}

// Results other than Reward and Merchant leave the context as it was.
void CBoxListData::setType(BoxResult result) {
    m_resultType = result;
    if (result == BoxResult::Reward) {
        m_goodsType = BoxContext::Reward;
    } else if (result == BoxResult::Merchant) {
        m_goodsType = BoxContext::Merchant;
    }
}

void CBoxListData::receiveBoxShopData(CPackage& in) {
    deleteSpaceForShop();
    appendOffers(in, m_merchantGoods);
    scene().loadBoxMerchant();
}

void CBoxListData::receiveExchange(CPackage& in) {
    deleteSpaceForExchange();
    appendExchanges(in, m_exchanges);
    scene().loadBoxExchangeShop();
}

// Two lists follow each other, each ended by a zero kind: first what the player gives, then what
// he gets. Both must be applied before the refresh, since the screens show owned amounts.
void CBoxListData::receiveExchangeUpData(CPackage& in) {
    for (const auto kind : in.untilZero<ItemKind>()) {
        takeCost(in, kind);
    }
    for (const auto kind : in.untilZero<ItemKind>()) {
        giveReward(in, kind);
    }
    // The context says who asked, and the screen may be gone by the time the answer comes, so both
    // are checked. Other contexts refresh nothing here.
    if (m_goodsType == BoxContext::ExchangeShop && scene().getBoxExchangeShop()) {
        scene().getBoxExchangeShop()->renewUi();
    } else if (m_goodsType == BoxContext::TodaysExchanges && scene().getBoxShopOrExchangeList()) {
        scene().getBoxShopOrExchangeList()->loadTableView();
    }
}

void CBoxListData::receiveExchangeKey(CPackage& in) {
    m_points = in.u32();
    m_pointsOffers = in.list<std::uint8_t>([&](int quality) {
        EXCHANGEKEYDATA entry{.quality = quality};
        entry.itemId = in.u16();
        entry.points = in.u16();
        entry.icon = in.text(kIconWidth);
        entry.name = in.text(kNameWidth);
        return entry;
    });
    scene().loadBoxKeyChangeUi();
}

// The flag comes after the offers, so it is read last. While askForNextPage agrees, another page
// is requested and the popup stays unopened; the offers already read wait in m_todaysGoods, which
// the popup empties when it closes.
void CBoxListData::receiveTodatShopData(CPackage& in) {
    appendOffers(in, m_todaysGoods);
    if (askForNextPage(Reply::TodaysBoxShop, !in.flag())) {
        return request(Request::TodaysBoxShop).sendAndWait();
    }
    openTodayList(TodayList::Shop);
}

void CBoxListData::receiveTodayExchangeData(CPackage& in) {
    appendExchanges(in, m_todaysExchanges);
    if (askForNextPage(Reply::TodaysBoxExchanges, !in.flag())) {
        return request(Request::TodaysBoxExchanges).sendAndWait();
    }
    openTodayList(TodayList::Exchanges);
}

// With m_buyCount at 4 and offers that have 2 and 3 left, the counter becomes 9. It must be added
// up before the clear, which loses the remaining amounts.
void CBoxListData::deleteSpaceForShop() {
    for (const BOXSHOPDATA& offer : m_merchantGoods) {
        m_buyCount = static_cast<std::uint16_t>(m_buyCount + offer.remaining);
    }
    m_merchantGoods.clear();
}

// Every message starts with a cost, whatever the last one ended with.
void CBoxListData::appendExchanges(CPackage& in, std::vector<EXCHANGEDATA>& records) {
    // Costs and rewards alternate, and a cost carries an id and a slot key that a reward lacks, so
    // losing step would misread the rest. Four entries give records 0 to 3, with costs at 0 and 2,
    // and raise m_exchangeCount by 2.
    bool isCost = true;
    for (const auto kind : in.untilZero<ItemKind>()) {
        EXCHANGEDATA record{.itemKind = kind};
        if (isCost) {
            record.exchangeId = in.u32();
            record.slotKey = in.u16();
            ++m_exchangeCount;
        }
        record.itemId = in.u16();
        record.count = in.u32();
        deployPath(record);
        records.push_back(std::move(record));
        isCost = !isCost;
    }
}

}  // namespace tavik
