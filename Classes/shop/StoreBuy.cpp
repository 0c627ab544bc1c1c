/*
 * Lets the player choose a number of pieces with a slider and sends the purchase. It works on its
 * own copy of the offer, filled in by init. A change of the slider passes through valueChanged,
 * which keeps m_count, both labels and the confirm button in step, and confirmCall sends the count
 * stored there. After sending, it records the purchase, renews the shop's amounts if the store is
 * open, and closes.
 */
#include "shop/StoreBuy.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "shop/Store.h"
#include "widgets/ItemIcon.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

constexpr int kPriority = -10000;

std::string_view costKey(ItemKind currency) {
    switch (currency) {
        case ItemKind::Coins: return "J_HUAFEICOIN";
        case ItemKind::Premium: return "J_HUAFEIXS";
        default: return "J_GOUMAISL";
    }
}

// The two special goods report the number of pieces, but a premium purchase counts as one whatever
// its size. Five pieces of 3711 for premium give BUY002 with 5 and MAGICSTONE_SHOP with 1.
void recordPurchase(const STOREDATA& offer, int count) {
    constexpr int kEnergyGoods = 3711;
    constexpr int kStaminaGoods = 3702;
    if (offer.goodsId == kEnergyGoods) {
        statisticalData("BUY002", "", count);
    } else if (offer.goodsId == kStaminaGoods) {
        statisticalData("BUY001", "", count);
    }
    if (offer.costsPremium()) {
        statisticalData("MAGICSTONE_SHOP", "", 1);
    }
}

}  // namespace

bool CStoreBuy::init() {
    // Until here m_offer holds just the id given to the constructor. The found offer is copied
    // below because the pointer is good only until the next list arrives.
    const STOREDATA* offer = CStoreData::Get()->find(m_offer.goodsId);
    if (!offer) {
        return false;
    }
    Layer::init();
    m_offer = *offer;
    loadStaticUI();
    return true;
}

void CStoreBuy::loadStaticUI() {
    Node* panel = openModal(sprite("ui/tipsBg.png"), {.priority = kPriority, .at = {480, 292}, .fadeDim = false});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kPriority}), {502, 381}, {.z = 1});
    addTitle(panel, text("BOX_GOUMAI"));
    Node* goods = place(panel, nineSlice("ui/propertyBg.png", {400, 112}), {271, 269});
    place(goods, itemIcon(m_offer.type, m_offer.goodsId), {57, 56});

    const auto field = [panel](std::string_view words, Point at) {
        return place(panel, getLabel(words, 20, kYellow, {150, 35}), at);
    };
    field(text("J_GOUMAISL"), {258, 283});
    m_countLabel = field("", {350, 283});
    field(text(costKey(m_offer.currency)), {258, 248});
    m_totalLabel = field("", {350, 248});

    // The slider's callback uses this button and both labels, so they are made before it. It
    // starts disabled because the count starts at zero.
    m_confirm = getButton({.normal = "ui/buttonGreen1.png", .disabled = "ui/buttonAsh.png"}, [this] { confirmCall(); },
                          {.caption = text("P_QUEDING"), .priority = kPriority, .disabled = true});
    place(panel, quantitySlider({.maximum = m_offer.affordable(),
                                 .lowest = 0,
                                 .priority = kPriority,
                                 .changed = [this](int count) { valueChanged(count); }}));
    place(panel, m_confirm.get(), {266, 62}, {.tag = kConfirmTag});
}

void CStoreBuy::valueChanged(int count) {
    m_count = count;
    m_countLabel->setString(std::to_string(count));
    // Multiplied in 64 bits: 65'535 pieces at 100'000 come to 6'553'500'000, too much for 32.
    m_totalLabel->setString(std::to_string(std::int64_t{m_offer.price} * count));
    m_confirm->setDisable(count == 0);
}

void CStoreBuy::confirmCall() {
    // The count fits 16 bits because the slider's maximum comes from affordable, which stops at
    // 65'535.
    request(Request::BuyStoreItem).u16(m_offer.goodsId).u16(m_count).sendAndWait();
    recordPurchase(m_offer, m_count);
    g_bIsUpdataPlayerData = true;
    // The store's tab need not be open behind this dialog.
    if (scene().getStore()) {
        CStore::updataStone();
    }
    clearLayer();
}

void CStoreBuy::clearLayer() {
    // The scene's pointer is cleared first, since the removal may destroy this object and nothing
    // may touch it afterwards.
    scene().setStoreBuy(nullptr);
    removeFromParent();
}

}  // namespace tavik
