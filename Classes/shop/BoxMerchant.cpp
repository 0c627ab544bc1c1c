/*
 * Shows up to three of the merchant's offers on a panel that the board supplies, and keeps each
 * row's icon and buy button for later. Rows refer to offers by index into the shared list, so both
 * must keep the same order. A buy button opens the purchase frame, a touch on an icon opens its
 * tips, and renewUi redraws the amounts after the shared list has changed.
 */
#include "shop/BoxMerchant.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "engine/Log.h"
#include "shop/BoxShopBuyFrame.h"
#include "shop/BoxSystem.h"
#include "widgets/ItemIcon.h"
#include "widgets/ItemTips.h"

namespace tavik {
namespace {

// kMerchant follows as -10, so the layer's own touches have a different priority from its buttons.
enum Priority { kButtons = -11, kMerchant };

constexpr std::size_t kShownOffers = 3;
constexpr int kTipsPosition = 3;

}  // namespace

bool CBoxMerchant::init() {
    CBoxSystem* board = scene().getBoxSystem();
    m_data = scene().shareBoxListData();
    // The panel comes from the board and the offers from the shared data, so without either there
    // is nothing to build.
    if (!board || !m_data) {
        return false;
    }
    Layer::init();
    m_panel = board->loadMerchant(this);
    for (std::size_t i = 0; i < std::min(kShownOffers, m_data->getBoxShopList().size()); ++i) {
        addOffer(i);
    }
    place(m_panel, getLabel(text("BOX_GOUMAI"), 32, kCream, {180, 80}), {147, 190}, {.z = 8});
    claimTouches(kMerchant);
    return true;
}

void CBoxMerchant::addOffer(std::size_t index) {
    const BOXSHOPDATA& goods = m_data->getBoxShopList()[index];
    // Rows 0, 1 and 2 lie at 120, 0 and -120.
    const float y = 120.f - 120.f * index;
    // Holds the index and not a copy of the offer, so that a press sees the amount left at that
    // moment. The bound is checked again then, since the list may have become shorter.
    const auto buyGoodsFream = [this, index] {
        if (index < m_data->getBoxShopList().size()) {
            CBoxShopBuyFrame::offer(m_data->getBoxShopList()[index]);
        }
    };
    Row& row = m_rows.emplace_back();
    place(m_panel, nineSlice("ui/s9panel.png", {390, 115}), {115, y}, {.z = 1});
    row.icon = place(m_panel, getShop(goods.quality, getWay(goods.itemKind) + goods.icon, goods.remaining), {-15, y},
                     {.z = 2, .tag = static_cast<Code>(index)});
    place(m_panel, getLabel(goods.name, 21, kYellow, {120, 80}, Align::Left), {105, y - 5}, {.z = 6});
    place(m_panel, getLabel(strFormat("%d", goods.price), 19, kYellow, {120, 80}, Align::Left), {145, y - 50},
          {.z = 6, .tag = kFirstPriceTag + static_cast<int>(index)});
    place(m_panel, sprite(goods.currencyIcon()), {65, y - 15}, {.z = 2});
    row.buy = place(m_panel,
                    getButton(kGreenAshButton, buyGoodsFream,
                              {.caption = text("BOX_GOUMAI"), .fontSize = 30, .priority = kButtons}),
                    {225, y}, {.z = 2, .tag = kFirstBuyTag + static_cast<int>(index)});
}

// Returns true whether or not an icon was hit, so the layer claims the touch in both cases.
bool CBoxMerchant::ccTouchBegan(const Touch& touch) {
    const auto& offers = m_data->getBoxShopList();
    for (std::size_t i = 0; i < std::min(m_rows.size(), offers.size()); ++i) {
        if (m_rows[i].icon && m_rows[i].icon->containsWorldPoint(touch.location)) {
            logLine("id:", offers[i].itemId);
            // Coins and gems keep their own kind: the goods table knows neither, and has no text for them.
            if (offers[i].itemKind < ItemKind::Card) {
                showItemTips(offers[i].itemKind, offers[i].itemId, this, kTipsPosition, offers[i].name);
            }
            break;
        }
    }
    return true;
}

// Reads the amounts from the shared list, so they must be lowered there first. A sold-out offer
// keeps its row, with its button disabled.
void CBoxMerchant::renewUi() {
    const auto& offers = m_data->getBoxShopList();
    for (std::size_t i = 0; i < std::min(m_rows.size(), offers.size()); ++i) {
        if (m_rows[i].icon) {
            setText(m_rows[i].icon->getChildByTag<Label>(IconTag::Count), strFormat("%d", offers[i].remaining));
        }
        m_rows[i].buy->setDisable(offers[i].remaining == 0);
    }
}

}  // namespace tavik
