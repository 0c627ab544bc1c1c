/*
 * Shows up to two exchanges on a merchant panel that it gets from the box system's screen. What
 * the player holds of a cost is read when its offer is added and decides whether the button can be
 * tapped. A tap remembers the offer and sends the request, and renewUi later settles the
 * remembered offer on screen. Taps on the icons open and close a single explanation plate, which
 * all items share.
 */
#include "shop/BoxExchangeShop.h"

#include <algorithm>

#include "core/MainScene.h"
#include "net/Request.h"
#include "shop/BoxExchangeRow.h"
#include "shop/BoxSystem.h"
#include "tables/EquipMapXML.h"
#include "tables/PropsMapXML.h"

namespace tavik {
namespace {

enum Priority { kButtons = -12, kShop };

constexpr std::size_t kShownOffers = 2;

// An icon's id tells its item: kind + 10 x quality + 100 x item id.
int iconId(const EXCHANGEDATA& item) {
    // Kind 2, quality 3 and item 45 give 2 + 30 + 4500 = 4532. The parts stay readable only while
    // kind and quality are below 10.
    return static_cast<int>(item.itemKind) + 10 * item.quality + 100 * item.itemId;
}

// Puts the value of the main attribute before the description. An attribute other than these three
// leaves the description alone.
std::string describeEquipment(const EQUIPMAPXML& row) {
    const auto after = [&row](const std::string& value) { return value + "  " + row.description; };
    switch (static_cast<Stat>(row.mainAttribute)) {
        case Stat::Attack: return after(format("J_GONGJI1", row.attack));
        case Stat::Defence: return after(format("J_FANGYI1", row.defence));
        case Stat::Life: return after(format("J_SHENGMING1", row.hp));
        default: return row.description;
    }
}

}  // namespace

// Fails before anything is built if the board or its data is absent. The panel has to be loaded
// before loadExchangeUi, which places its nodes there.
bool CBoxExchangeShop::init() {
    CBoxSystem* board = scene().getBoxSystem();
    m_data = scene().shareBoxListData();
    if (!board || !m_data) {
        return false;
    }
    Layer::init();
    m_panel = board->loadMerchant(this);
    loadExchangeUi();
    claimTouches(kShop);
    return true;
}

void CBoxExchangeShop::loadExchangeUi() {
    place(m_panel, getLabel(text("P_DUIHUAN"), 32, kCream, {200, 50}), {145, 208});
    const auto& records = m_data->getExchangeist();
    // Records come in pairs, a cost and then its reward: offer 1 uses records 2 and 3. Halving the
    // size drops a last record without a partner, so three records give one offer.
    for (std::size_t i = 0; i < std::min(kShownOffers, records.size() / 2); ++i) {
        addOffer(records[2 * i], records[2 * i + 1]);
    }
}

void CBoxExchangeShop::addOffer(const EXCHANGEDATA& cost, const EXCHANGEDATA& reward) {
    constexpr float kButtonScale = 0.7f;
    // Read before the offer is added, so it is that offer's place in m_offers. The button's
    // callback keeps this index and not the reference, and so does not depend on where the
    // container holds its offers.
    const std::size_t index = m_offers.size();
    Offer& offer = m_offers.emplace_back(Offer{.cost = cost, .owned = ownedOf(cost)});
    // The rows' nodes are the panel's own, for the amounts and buttons are found there by their tags.
    const Point d{0, -163.f * index};
    // Each offer stands 163 below the one before: the first plate is at y 81, the second at -82.
    place(m_panel, nineSlice("ui/s9panel.png", {395, 155}), Point{118, 81} + d, {.z = 1});
    offer.amounts = addExchangeSide(
        m_panel, cost, Point{5, 84} + d, ownedAndRequired(offer.owned, cost), kButtons,
        [this, cost] { showExplain(cost); }, std::nullopt, iconId(cost));
    offer.amounts->setTag(static_cast<int>(index));
    place(m_panel, sprite("ui/arrowGreen.png"), Point{120, 115} + d, {.z = 3});
    // The size is scaled by the same factor as the picture, so the button's area fits what is
    // drawn.
    const Size natural = sizeOf(sprite(kGreenAshButton.normal));
    offer.button = getButton(kGreenAshButton, [this, index] { exchangeRequest(index); },
                             {.caption = text("P_DUIHUAN"),
                              .priority = kButtons,
                              .id = index,
                              .pictureScale = kButtonScale,
                              .size = Size{natural.width * kButtonScale, natural.height * kButtonScale},
                              .disabled = offer.owned < cost.count});
    place(m_panel, offer.button.get(), Point{120, 66} + d, {.z = 2, .tag = kFirstButtonTag + static_cast<int>(index)});
    addExchangeSide(
        m_panel, reward, Point{233, 84} + d, strFormat("%d", reward.count), kButtons,
        [this, reward] { showExplain(reward); }, std::nullopt, iconId(reward));
}

void CBoxExchangeShop::showExplain(const EXCHANGEDATA& item) {
    // The old plate goes first in either case. A second tap on the same item ends there, while
    // another item gets a new plate. Items are compared by kind and id, so a cost and a reward of
    // the same item count as one.
    m_panel->removeChildByTag(kExplanationTag);
    const std::pair tapped{item.itemKind, item.itemId};
    if (m_explained == tapped) {
        return m_explained.reset();
    }
    m_explained = tapped;
    Node* plate = place(m_panel, nineSlice("ui/s9panel.png", {537, 70}), {139, -241}, {.z = 1, .tag = kExplanationTag});
    place(plate, getLabel(getDescribe(item.itemKind, item.itemId), 20, kWhite, {500, 80}, Align::Left), {270, 20});
}

// Goods and equipment are looked up in their tables, and an id without a row gives an empty text.
// Coins and premium have fixed texts and ignore the id.
std::string CBoxExchangeShop::getDescribe(ItemKind kind, int itemId) {
    switch (kind) {
        case ItemKind::Goods: {
            const PROPSMAPXML* row = CPropsMapXML::Get()->Find(itemId);
            return row ? row->description : "";
        }
        case ItemKind::Equip: {
            const EQUIPMAPXML* row = CEquipMapXML::Get()->Find(itemId);
            return row ? describeEquipment(*row) : "";
        }
        case ItemKind::Coins: return text("JB0");
        case ItemKind::Premium: return text("XS0");
        default: return {};
    }
}

void CBoxExchangeShop::exchangeRequest(std::size_t index) {
    // Kept for renewUi, which has no other way to tell which offer the answer belongs to.
    m_selected = index;
    request(Request::MakeBoxExchange).u32(m_offers[index].cost.exchangeId).sendAndWait();
    m_data->getGoodsType() = BoxContext::ExchangeShop;
}

void CBoxExchangeShop::renewUi() {
    // Reads and clears the choice in one step, so a call without a new tap changes nothing.
    if (const auto index = std::exchange(m_selected, std::nullopt)) {
        Offer& offer = m_offers[*index];
        // The amount was enough at the tap; what the answer takes stops at none all the same.
        offer.owned = subtractSaturated(offer.owned, offer.cost.count);
        // With 7 held and a cost of 5 the label now reads "2 /5". The button is spent even if
        // enough is left for another exchange.
        setText(offer.amounts, ownedAndRequired(offer.owned, offer.cost));
        offer.button->setDisable(true);
        offer.button->setCaption(text("BOX_YIHUAN"));
    }
}

}  // namespace tavik
