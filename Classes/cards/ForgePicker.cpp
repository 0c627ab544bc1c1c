/*
 * Shows a two-column list of items and hands one unit of the tapped item to the refinery. A
 * subclass supplies the items, and init() turns them into a table that asks for its rows on
 * demand. A tap goes through pick(), which puts the unit to the refinery's tests, lowers the
 * item's count and redraws its row. Picks change the counts in m_items but not its order, so the
 * buttons refer to items by index.
 */
#include "cards/ForgePicker.h"

#include <algorithm>
#include <cmath>

#include "backpack/PageText.h"
#include "cards/ForgeMonster.h"
#include "cards/SoulTrackLook.h"
#include "core/MainScene.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kItemsPerRow = 2;
constexpr int kRowsInView = 4;
constexpr float kTapSlack = 20;

}  // namespace

bool CForgePicker::init() {
    Layer::init();
    loadDynamicUI();
    // pick() reads m_scrolled, so this layer has to get the release before the buttons; hence a
    // priority one below theirs.
    claimTouches(kSoulButtonPriority - 1, false);
    return true;
}

// A button travels with the finger that scrolls it, and would take the release for a tap.
void CForgePicker::ccTouchEnded(const Touch& touch) {
    // Only vertical travel above 20 counts as a scroll: from 300 to 325 blocks the tap, from 300
    // to 320 does not. With at most four rows the flag is set and drift is ignored.
    m_scrolled = !m_tableView->getFlagTouchMove() && std::abs(touch.location.y - touch.start.y) > kTapSlack;
}

void CForgePicker::loadDynamicUI() {
    m_items = getData();
    std::ranges::reverse(m_items);
    m_tableView = place(this,
                        listView({.view = {248, 595},
                                  .cell = {250, 150},
                                  .order = FillOrder::TopDown,
                                  .count = [this] { return rowCount(); },
                                  .fill = [this](TableCell* cell, int row) { addToCell(cell, row); }}),
                        m_listAt);
    m_tableView->setFlagTouchMove(rowCount() <= kRowsInView);
}

int CForgePicker::rowCount() const {
    // Rounds up, so 5 items give (5 + 1) / 2 = 3 rows and none give 0.
    return (static_cast<int>(m_items.size()) + kItemsPerRow - 1) / kItemsPerRow;
}

bool CForgePicker::isSelected(const Item& item) {
    return !scene().getForgeMonster() || item.left <= 0;
}

void CForgePicker::addToCell(Node* cell, int row) {
    for (int slot = 0; slot < kItemsPerRow && row * kItemsPerRow + slot < std::ssize(m_items); ++slot) {
        addSlot(cell, row * kItemsPerRow + slot, 70 + 110 * static_cast<float>(slot));
    }
}

void CForgePicker::addSlot(Node* cell, int index, float x) {
    const Item& item = m_items[index];
    const bool selected = isSelected(item);
    if (Sprite* icon = getCCSprite(item.iconFile, {}, selected)) {
        // The button's number is the card's backpack key or the soul item's goods id.
        const int number = item.unit.kind == SoulSource::Card ? item.unit.key : item.unit.goodsId;
        CCButton* button = getButton(icon, [this, index] { pick(index); },
                                     {.priority = kSoulButtonPriority, .idx = number, .disabled = selected});
        place(cell, button, {x, 90}, {.tag = kButtonTag + index % kItemsPerRow});
        place(button, getCCSprite(getBoxNameBytag(item.quality), {}, selected), {}, {.z = -1, .tag = kFrameTag});
        decorate(button, item);
    }
    place(cell, fitLine(getLabel(item.name, 22, kWhite, {150, 30}), 150), {x, 20}, {.z = 1, .tag = kNameTag});
}

void CForgePicker::pick(int index) {
    CForgeMonster* refinery = scene().getForgeMonster();
    if (!refinery || m_scrolled) {
        return;
    }
    Item& item = m_items.at(index);
    const Refinery_ unit = unitOf(item);
    // Both tests come before the count is touched, so a refused unit costs the item nothing.
    if (!refinery->getRefineryData().hasRoomFor(unit)) {
        return prompt(text("J_REFINERY_FULL"));
    }
    if (!refinery->updateContent(unit.kind, item.quality)) {
        return prompt(text(refusalKey(*refinery)));
    }
    --item.left;
    refinery->setRefineryData(unit);
    refinery->setPosForBtn(false);
    // Index 5 lies in row 5 / 2 = 2; redrawing it greys the item once left is 0.
    m_tableView->updateCellAtIndex(index / kItemsPerRow);
}

}  // namespace tavik
