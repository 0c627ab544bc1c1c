/*
 * Shows the handbook list held in CNewCardMapData as pages of two rows of five, turned by
 * dragging. The list view asks for a page's content by index, and each page is built from shared
 * picture layers plus one face for each entry. Tapping an open entry records its index in the
 * shared data and opens its popup. After a combine, the page in view is drawn again from the same
 * data.
 */
#include "lineup/NewCardMapUi.h"

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "lineup/NewCardMapData.h"
#include "tables/CardMapXML.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPagerPriority = 98;
constexpr int kEntryPriority = 99;
constexpr int kColumns = 5;
constexpr int kEntriesPerPage = 10;
constexpr Size kPage{920, 530};
constexpr int kZEntry = 2;

// The centre of a slot's icon.
Point anchorOf(int slot) {
    // Slot 7 is in row 1, column 2, so its centre is at x = 96 + 364 = 460 and y = 380 - 260 =
    // 120.
    const int row = slot / kColumns;
    return {96 + 182 * static_cast<float>(slot % kColumns), 380 - 260 * static_cast<float>(row)};
}

// One picture behind or over each of a page's slots.
void addToSlots(Node* cell, int slots, std::string_view picture, Point offset, float scale, int z) {
    // One batch draws the same picture for the whole page, and its sprites reuse the batch's
    // texture. Without a batch the loop adds nothing.
    SpriteBatch* batch = place(cell, spriteBatch(picture), {}, {.z = z});
    for (int slot = 0; batch && slot < slots; ++slot) {
        place(batch, sprite(batch->getTexture()), anchorOf(slot) + offset, {.scale = scale});
    }
}

// The caption's tag is the entry's index, and the picture's that index + 1000.
void addFace(Node* cell, int index, Point anchor, Sprite* picture, Label* title, Label* caption) {
    constexpr int kPictureTags = 1000;
    place(cell, picture, anchor, {.z = kZEntry, .tag = index + kPictureTags});
    place(cell, title, anchor + Point{0, 36}, {.z = kZEntry});
    place(cell, caption, anchor - Point{0, 103}, {.z = kZEntry, .tag = index});
}

}  // namespace

CNewCardMapUi::CNewCardMapUi(int kind) : m_enterance(kind), m_mapData(scene().shareNewCardMapData()) {
    if (m_mapData) {
        // Rounds up, so 23 entries need (23 + 9) / 10 = 3 pages and an empty list has 0. Without
        // data the count also stays 0, which leaves the list no page to fill.
        m_pageCount = (static_cast<int>(m_mapData->getCardMapAllData().size()) + kEntriesPerPage - 1) / kEntriesPerPage;
    }
}

bool CNewCardMapUi::init() {
    Layer::init();
    loadBaseUi();
    return true;
}

void CNewCardMapUi::loadBaseUi() {
    place(this, nineSlice("ui/propertyBg.png", {950, 555}), {480, 280});
    m_pageLabel = place(this, getLabel("", 22, kYellow, {160, 40}), {40, 18}, {.z = 1});
    // The list and the pager read the same count, so they agree on where the last page is.
    const auto pages = [this] { return m_pageCount; };
    m_tableView = place(this,
                        listView({.view = kPage,
                                  .cell = kPage,
                                  .direction = Direction::Horizontal,
                                  .order = FillOrder::TopDown,
                                  .count = pages,
                                  .fill = [this](TableCell* cell, int page) { loadHandBook(page, cell); }}),
                        {20, 15});
    m_pager = place(this, dragPager(m_tableView, {.area = {25, 20, 905, 520},
                                                  .pageWidth = kPage.width,
                                                  .priority = kPagerPriority,
                                                  .pageCount = pages,
                                                  .turned = [this] { changePageFont(); }}));
    // Comes last because the label's text is read from the pager.
    changePageFont();
}

void CNewCardMapUi::changePageFont() {
    m_pageLabel->setString(strFormat("%d/%d", m_pager->page(), m_pageCount));
}

void CNewCardMapUi::loadHandBook(int page, Node* cell) {
    const int first = page * kEntriesPerPage;
    // The last page may be partly filled: with 23 entries, page 2 starts at entry 20 and has
    // min(10, 3) = 3 slots.
    const int slots = std::min(kEntriesPerPage, static_cast<int>(m_mapData->getCardMapAllData().size()) - first);
    addToSlots(cell, slots, "ui/formaBack.png", {0, 10}, 1.3f, 0);
    addToSlots(cell, slots, "ui/shenshousuipian.png", {0, 110}, 0.4f, 1);
    addToSlots(cell, slots, getBoxNameBytag(m_enterance), {}, 1, 1);
    addToSlots(cell, slots, "ui/hunpo.png", {-24, -25}, 1, 3);
    for (int slot = 0; slot < slots; ++slot) {
        addEntry(cell, first + slot, anchorOf(slot));
    }
}

void CNewCardMapUi::addEntry(Node* cell, int index, Point anchor) {
    constexpr Size kBox{200, 80};
    const HANDBOOK& entry = m_mapData->getCardMapAllData().at(index);
    // An entry that is not open returns before the button is made, so it cannot be tapped.
    if (entry.status == HANDBOOK::kNotOpen) {
        return addFace(cell, index, anchor, sprite("ui/question.png"), getLabel("????", 22, kWhite, kBox),
                       getLabel(text("LD_NOTOPEN"), 22, kRed, kBox));
    }
    const CARDMAPXML* card = getCardByXml(entry.cardId);
    // A card without a table row leaves its slot with the background pictures only.
    if (!card) {
        return;
    }
    addFace(cell, index, anchor, getCCSprite(getWay(ItemKind::Card) + card->pictureName, {}, !entry.canCombine()),
            getLabel(card->name, 20, kWhite, kBox),
            getLabel(entry.countText(), 22, entry.canCombine() ? kGreen : kWhite, kBox));
    if (const std::string vocation = getVocational(card->vocation); !vocation.empty()) {
        place(cell, frameSprite(vocation), anchor + Point{0, 112}, {.z = kZEntry});
    }
    place(cell,
          getButton(nullptr, [this, index] { checkHandbook(index); },
                    {.priority = kEntryPriority, .size = Size{160, 215}}),
          anchor + Point{0, 10});
}

void CNewCardMapUi::checkHandbook(int index) {
    // A tap during a page turn is ignored. The index is stored before the popup opens, so that
    // openedEntry() already finds this entry.
    if (!m_pager->isMoving()) {
        m_mapData->setPlace(index);
        scene().replaceMapPopup(0, index);
    }
}

void CNewCardMapUi::upDataSoulNumber() {
    // The pager counts pages from 1, as the label shows them, and the list's cells from 0.
    m_tableView->updateCellAtIndex(m_pager->page() - 1);
}

}  // namespace tavik
