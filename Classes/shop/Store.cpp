/*
 * Lists the store's offers and decides whether a press on one may go on to the buying dialog. The
 * rows are filled from a copy taken at init, so cells filled later, while scrolling, do not depend
 * on the shared list. A press carries just the goods id and looks the offer up again in
 * CStoreData, so it is judged by the current list. It then has to pass the room check and the
 * money check before the dialog opens.
 */
#include "shop/Store.h"

#include <optional>

#include "backpack/PageText.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "shop/PackRoom.h"
#include "shop/ShopManage.h"
#include "tables/CardMapXML.h"
#include "tables/EquipMapXML.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kBuyPriority = 100;
// Coin prices are shown in whole units of this size: 50'000 is shown as 5. The payment itself uses
// the full price.
constexpr std::uint32_t kCoinPriceUnit = 10'000;

// The member pointer picks the column, so one lookup serves four tables. An id missing from its
// table gives an empty text, which still counts as a description, so the offer is drawn and can be
// bought.
template <class Table, class Row>
std::string textOf(int id, std::string Row::*field) {
    const Row* row = Table::Get()->Find(id);
    return row ? row->*field : std::string();
}

// Nothing for a kind that the store does not sell.
std::optional<std::string> descriptionOf(const STOREDATA& offer) {
    switch (offer.type) {
        case ItemKind::Goods: return textOf<CPropsMapXML>(offer.goodsId, &PROPSMAPXML::description);
        case ItemKind::Skill: return textOf<CSkillMapXML>(offer.goodsId, &SKILLMAPXML::typeText);
        case ItemKind::Equip: return textOf<CEquipMapXML>(offer.goodsId, &EQUIPMAPXML::description);
        case ItemKind::Card: return textOf<CCardMapXML>(offer.goodsId, &CARDMAPXML::introduction);
        default: return {};
    }
}

}  // namespace

bool CStore::init() {
    Layer::init();
    loadStaticUI();
    return true;
}

void CStore::loadStaticUI() {
    m_offers = CStoreData::Get()->GetTollPack();
    // The row count rounds up: five offers make (5 + 1) / 2 = 3 rows.
    place(this,
          listView({.view = {936, 530},
                    .cell = {936, 132},
                    .order = FillOrder::TopDown,
                    .count = [this] { return static_cast<int>(m_offers.size() + 1) / 2; },
                    .fill = [this](TableCell* cell, int row) { fillRow(cell, row); }}),
          {10, 10});
}

void CStore::fillRow(Node* cell, int row) const {
    // The second test ends an odd list. With five offers, row 2 places index 4 on the left and
    // stops before index 5.
    for (int side = 0; side < 2 && 2 * row + side < std::ssize(m_offers); ++side) {
        Node* panel = place(cell, nineSlice("ui/s9panel.png", {462, 130}), {231 + 472 * side, 62}, {.tag = side + 1});
        createCellContent(panel, m_offers[2 * row + side]);
    }
}

void CStore::createCellContent(Node* panel, const STOREDATA& offer) {
    const auto description = descriptionOf(offer);
    // A kind without a description keeps its bare panel, with no price and no button, so the
    // places of the other offers do not shift.
    if (!description) {
        return;
    }
    const ItemLook look = itemLook(offer.type, offer.goodsId);
    place(panel, itemIcon(offer.type, offer.goodsId), {59, 61});
    // The name ends a space before the price's picture, which stands within the name's box.
    fitLine(place(panel, getLabel(look.name, 20, kYellow, {160, 42}, Align::Left), {200, 85}), 94);
    place(panel, fitText(getLabel(*description, 20, kWhite, {160, 60}, Align::Left)), {200, 41});

    const bool premium = offer.costsPremium();
    const std::string price = premium ? std::to_string(offer.price) : format("P_WAN", offer.price / kCoinPriceUnit);
    place(panel, sprite(premium ? "ui/xianshi.png" : "ui/jinbi.png"), {238, 90});
    place(panel, getLabel(price, 18, kWhite, {72, 45}, Align::Left), {295, 80});
    // The handler copies the id, since the button outlives this call and must not hold on to the
    // offer.
    place(panel,
          getButton({"ui/buttonGreen1.png"}, [id = offer.goodsId] { radioBtnCall(id); },
                    {.caption = text("BOX_GOUMAI"), .priority = kBuyPriority, .idx = offer.goodsId}),
          {367, 64});
}

void CStore::radioBtnCall(int goodsId) {
    const STOREDATA* offer = CStoreData::Get()->find(goodsId);
    // An offer that has left the list since the row was drawn is dropped without a message.
    if (!offer || refuseFullPack(offer->type)) {
        return;
    }
    // Zero means that the money does not cover one piece. A free offer gets past this, because
    // affordable returns its upper limit for a price of zero.
    if (offer->affordable() == 0) {
        return prompt(text(offer->costsPremium() ? "J_XSBZQXZQT" : "J_JINBIBUZHU"));
    }
    scene().replaceStoreBuy(goodsId);
}

// Renews the amounts in the frame around the tab; the rows of offers stay as they are.
void CStore::updataStone() {
    renewShopFrame();
}

}  // namespace tavik
