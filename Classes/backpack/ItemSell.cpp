/*
 * Lets the player choose how many items of one stack to sell and asks the server for the sale. The
 * slider reports each count to valueChanged, which shows it with the total from the unit price
 * taken at opening. The sell button sends the slot and the count, then closes the popup; the stack
 * and the coins are not changed here.
 */
#include "backpack/ItemSell.h"

#include <algorithm>
#include <limits>

#include "backpack/PackItems.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/Ui.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/QuantitySlider.h"

namespace tavik {
namespace {

constexpr int kPriority = -10000;
// The request carries the count in two bytes.
constexpr std::uint32_t kMostPerSale = std::numeric_limits<std::uint16_t>::max();

}  // namespace

bool CItemSell::init() {
    const ARTICLEDATA* stack = stackAt(m_pack, m_key);
    if (!stack) {
        return false;
    }
    Layer::init();
    // Kept as a member because the stack pointer is not held beyond init, while the total is
    // recalculated on each change.
    m_unitPrice = stack->price;
    loadStaticUI(*stack);
    return true;
}

void CItemSell::loadStaticUI(const ARTICLEDATA& stack) {
    Node* panel = openModal(sprite("ui/tipsBg.png"), {.priority = kPriority, .at = {480, 292}, .fadeDim = false});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kPriority}), {502, 381},
          {.z = 1, .tag = kCloseTag});
    const ButtonOptions confirm{.caption = text("P_QUEDING"), .priority = kPriority};
    place(panel,
          getButton(
              {kGreenButton.normal}, [this] { SellbtnCall(); }, confirm),
          {266, 77});
    addTitle(panel, text("J_CHUSHOU"));
    addItemBox(stack);
    // Both labels are made before the slider, whose callback writes to them.
    m_count = addFigure("J_CHUSHOUSL", 283, kCountTag);
    m_total = addFigure("J_CHUSHOUHDTQ", 248, kTotalTag);
    // A stack of 70000 can be sold only up to 65535 at a time, so that the count fits the u16 in
    // the request.
    m_quantity = place(panel, quantitySlider({.maximum = static_cast<int>(std::min(stack.count, kMostPerSale)),
                                              .priority = kPriority,
                                              .changed = [this](int count) { valueChanged(count); }}));
}

void CItemSell::addItemBox(const ARTICLEDATA& stack) {
    constexpr Point kIconAt{57, 56};
    Node* box = place(frame(), nineSlice("ui/propertyBg.png", {360, 110}), {271, 269});
    place(box, getShop(stack.quality, stack.iconFile), kIconAt);
    // Fragments carry an extra mark over the same icon, drawn above it by the higher z.
    if (m_pack == BackpackTab::Fragments) {
        place(box, sprite("ui/debris.png"), kIconAt, {.z = 1});
    }
}

Label* CItemSell::addFigure(std::string_view captionKey, int y, int tag) {
    constexpr Size kBox{150, 35};
    place(frame(), getLabel(text(captionKey), 20, kYellow, kBox), {258, y});
    return place(frame(), getLabel("", 20, kYellow, kBox), {350, y}, {.z = 1, .tag = tag});
}

void CItemSell::valueChanged(int count) {
    m_count->setString(std::to_string(count));
    m_total->setString(std::to_string(multiplySaturated(m_unitPrice, count)));
}

void CItemSell::SellbtnCall() {
    const Request sale = m_pack == BackpackTab::Goods ? Request::SellGoods : Request::SellFragments;
    // The count is read from the slider at the moment of the press, so it needs no member of its
    // own.
    request(sale).u16(m_key).u16(m_quantity->count()).sendAndWait();
    clearLayer();
}

void CItemSell::clearLayer() {
    scene().setItemSell(nullptr);
    removeFromParent();
}

}  // namespace tavik
