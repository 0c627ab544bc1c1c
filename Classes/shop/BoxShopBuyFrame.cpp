/*
 * Lets the player pick an amount of one offer and sends the purchase. The static offer method
 * works out the most he can buy and opens the frame through the scene, which calls buyGoodsFream;
 * the slider then keeps m_amount current for confirmBuy. Once bought, changeGoodsDataNum lowers
 * the stock in the shared list, using the id and amount that the frame still holds.
 */
#include "shop/BoxShopBuyFrame.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/User.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

enum Priority { kButtons = -128, kSlider = -13, kFrame };

}  // namespace

void CBoxShopBuyFrame::offer(const BOXSHOPDATA& goods) {
    const bool coins = goods.currency == ItemKind::Coins;
    const std::uint32_t purse = coins ? player().coins : player().premium;
    // An offer in a currency other than coins or premium counts as having no stock, so it ends in
    // the prompt below.
    const std::uint32_t stock = coins || goods.currency == ItemKind::Premium ? goods.remaining : 0;
    // The limit is the smaller of stock and means: with 1000 in the purse, a price of 300 and 5 in
    // stock it is 3. A price of 0 is handled apart to avoid dividing by zero.
    const std::uint32_t most = goods.price == 0 ? stock : std::min(stock, purse / goods.price);
    if (most == 0) {
        return prompt(text(coins ? "J_JINBIBUZHU" : "J_XSBZQXZQT"));
    }
    // The stock is read from a 16-bit field, and a float holds whole numbers of that size exactly.
    scene().loadShopBuyFrame(goods, static_cast<float>(most));
}

void CBoxShopBuyFrame::buyGoodsFream(const BOXSHOPDATA& goods, float maxAmount) {
    m_offerId = goods.offerId;
    claimTouches(kFrame);
    place(this, dimLayer());
    place(place(this, sprite("ui/tipsBg.png"), kWindowCentre), sprite("ui/tishikuang.png"), {273, 410});
    Node* panel = place(this, make<Node>(), kWindowCentre);
    place(panel, getLabel(text("BOX_GOUMAI"), 32, kCream, {200, 60}), {0, 197});
    place(panel, getButton(kCloseButton, [this] { ExitThis(); }, {.priority = kButtons}), {212, 150});
    // The confirm button and the amount line are the frame's own children, for they are found by their tags.
    CCButton* confirm = place(
        this,
        getButton(kGreenAshButton, [this] { confirmBuy(); }, {.caption = text("P_QUEDING"), .priority = kButtons}),
        kWindowCentre + Point{0, -135}, {.z = 2, .tag = kConfirmTag});
    place(panel, nineSlice("ui/promptBoxBg1.png", {370, 125}), {0, 50});
    place(panel, getLabel(format("BOX_CHUSHOUSL", goods.remaining), 21, kCream, {220, 60}, Align::Left), {40, 65});
    Label* chosen = place(this, getLabel("", 21, kCream, {220, 60}, Align::Left), kWindowCentre + Point{40, 5},
                          {.z = 2, .tag = kAmountTag});
    place(panel, getShop(goods.quality, getWay(goods.itemKind) + goods.icon), {-125, 50});

    // Runs on a change of the slider. An amount of 0 is allowed there, so the confirm button is
    // disabled for it.
    const auto valueChanged = [this, confirm, chosen](int amount) {
        m_amount = amount;
        setText(chosen, format("BOX_GOUMAISL", m_amount));
        confirm->setDisable(m_amount == 0);
    };
    place(panel, quantitySlider({.minimum = 0,
                                 .maximum = goods.remaining,
                                 .highest = static_cast<int>(maxAmount),
                                 .priority = kButtons,
                                 .sliderPriority = kSlider,
                                 .at = {7, -20},
                                 .minusAt = {-178, -50},
                                 .plusAt = {185, -50},
                                 .changed = valueChanged}))
        ->setCount(1);
}

void CBoxShopBuyFrame::confirmBuy() {
    request(Request::BuyBoxOffer).u32(m_offerId).u16(m_amount).sendAndWait();
    g_bIsUpdataPlayerData = true;
}

// The context tells which of the two lists the offer came from, so it must still be the one set
// when the frame was opened. The amount taken is capped at what remains, which keeps the stock
// from going below 0.
void CBoxShopBuyFrame::changeGoodsDataNum() {
    CBoxListData* data = scene().getBoxListData();
    if (!data) {
        return;
    }
    for (auto& goods :
         data->getGoodsType() == BoxContext::Merchant ? data->getBoxShopList() : data->getTodayShopList()) {
        if (goods.offerId == m_offerId) {
            goods.remaining -= std::min(goods.remaining, m_amount);
        }
    }
}

}  // namespace tavik
