/*
 * Shows a list of ten rows with seven slot pictures each over a darkened screen, with two buttons
 * that both lead back to the main screen. The layer is its own table's data source: the table asks
 * it for the row size, the row count and the cells. Recycling a cell also moves the scroll bar's
 * thumb, which is why init places the thumb before it makes the table.
 */
#include "backpack/TipsForSellLayer.h"

#include <cmath>

#include "core/MainScene.h"
#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;
constexpr int kRowCount = 10;
constexpr int kSlotsPerRow = 7;
// Equal to kCancelTag without a clash, as this one marks a child of a cell and that one a child of
// the layer.
constexpr int kRowLabelTag = 100;
constexpr int kCancelTag = 100;
constexpr int kConfirmTag = 101;
constexpr float kThumbBottom = 313;
constexpr float kThumbTop = 447;

}  // namespace

bool CTipsForSellLayer::init() {
    Layer::init();
    claimTouches(kPriority, false);
    addChild(colourLayer(kBlack, 192));
    place(this, getLabel(text("J_SELL_CHECK"), 27, kMagenta), {480, 540});
    for (const int y : {582, 502, 260}) {
        place(this, sprite("ui/backline.png"), {480, y});
    }
    place(this, getLabel("...", 24, kGreen), {600, 230});
    addButtons();
    place(this, nineSlice("ui/scrollBarBg.jpg", {10, 230}), {912, 380});
    m_thumb = place(this, sprite("ui/scrollBar.jpg"), {912, kThumbTop});
    place(this, tableView(this, {830, 228}), {40, 268});
    return true;
}

void CTipsForSellLayer::addButtons() {
    const auto add = [this](const ButtonLook& look, std::string_view captionKey, int x, int tag) {
        const auto btnCall = [] { scene().replaceMain(); };
        place(this, getButton(look, btnCall, {.caption = text(captionKey), .priority = kPriority}), {x, 87},
              {.tag = tag});
    };
    add({"ui/buttonRedFrame1.png", "ui/buttonRedFrame2.jpg"}, "P_QUXIAO", 341, kCancelTag);
    add({"ui/buttonGreenFrame1.png", "ui/buttonGreenFrame2.jpg"}, "P_QUEDING", 645, kConfirmTag);
}

Size CTipsForSellLayer::cellSizeForTable(TableView* /*table*/) {
    return {830, 115};
}

int CTipsForSellLayer::numberOfCellsInTableView(TableView* /*table*/) {
    return kRowCount;
}

TableCell* CTipsForSellLayer::tableCellAtIndex(TableView* table, int index) {
    // A recycled cell still has its seven slots, so only its label changes.
    if (TableCell* reused = table->dequeueCell()) {
        setText(reused->getChildByTag<Label>(kRowLabelTag), strFormat("num = %d", index));
        moveScrollBar(*table);
        return reused;
    }
    TableCell* cell = table->newCell();
    place(cell, getLabel(strFormat("test = %d", index), 20, kGreen), {108, 60}, {.z = 1, .tag = kRowLabelTag});
    for (int slot = 0; slot < kSlotsPerRow; ++slot) {
        place(cell, sprite("ui/propsBg2.png"), {100 + 113 * slot, 60});
    }
    return cell;
}

void CTipsForSellLayer::moveScrollBar(const TableView& table) {
    // The first 112 of the offset count as no travel. With a minimum offset of -922, an offset of
    // -517 gives 405 / 810, a share of 0.5; an offset of 0 gives a share below 0, which the clamp
    // holds at kThumbBottom.
    const auto travel = [](Point offset) { return std::abs(offset.y) - 112; };
    const float share = travel(table.getContentOffset()) / travel(table.minContainerOffset());
    const float y = std::lerp(kThumbBottom, kThumbTop, share);
    if (m_thumb) {
        m_thumb->setPositionY(y > kThumbTop ? kThumbTop : y < kThumbBottom ? kThumbBottom : y + 20);
    }
}

}  // namespace tavik
