/*
 * Shows one pack of the backpack as pages of slots, either for browsing or as a picker.
 * backpackType builds the grid, and loadGoodsUi fills one wide cell in which each slot is a button
 * or an empty picture. A touch that travels far enough turns the page; a tap goes through select,
 * which depends on the mode. When browsing, the first tap on an entry marks it and opens its
 * detail page, and a second one opens its actions. The renew and delete methods later exchange
 * single slots, which they find by tag.
 */
#include "backpack/BackShow.h"

#include <cmath>

#include "backpack/BackPackGoodsInfo.h"
#include "backpack/BackpackFunction.h"
#include "backpack/PackItems.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kColumns = 5;
constexpr int kSlotsPerPage = 20;
constexpr int kPageCount = kPackSize / kSlotsPerPage;
constexpr int kPageWidth = 580;
constexpr Point kTableAt{166, 124};
constexpr Rect kDragArea{155, 130, 515, 410};
constexpr float kSwipeLength = 40;
constexpr int kEmptySlotId = -11;
constexpr int kMarkTag = 1;

// Slot 27 is number 7 on page 1, so column 2 and row 1: x = 53 + 206 + 580 = 839 and y = 365 - 103
// = 262.
Point slotPosition(int slot) {
    const int onPage = slot % kSlotsPerPage;
    return {53 + 103 * (onPage % kColumns) + kPageWidth * (slot / kSlotsPerPage), 365 - 103 * (onPage / kColumns)};
}

Point pageOffset(int page) {
    return {-kPageWidth * page, 0};
}

Point dotPosition(int page) {
    return {330 + 40 * page, 20};
}

// When browsing, a slot's key is this number plus the slot's index, so an item's key fixes its
// place in the grid.
int firstKeyOf(BackpackTab pack) {
    switch (pack) {
        case BackpackTab::Cards: return kFirstCardKey;
        case BackpackTab::Equipment: return kFirstEquipKey;
        case BackpackTab::Goods: return kFirstGoodsKey;
        case BackpackTab::Skills: return kFirstSkillKey;
        case BackpackTab::Fragments: break;
    }
    return kFirstFragmentKey;
}

CardStatus wornMark(int ownerKey) {
    return ownerKey != 0 ? CardStatus::InLineup : CardStatus::Idle;
}

// Null means that the pack has nothing under the key, which is how the grid tells an empty slot
// from a filled one. The stacks in the default case have no level or wearer to show.
Sprite* entryIcon(BackpackTab pack, int key) {
    switch (pack) {
        case BackpackTab::Cards: {
            const CARDDATA* card = getCardDataFromPackage(key);
            return card ? getCardIcon(card->quality, card->level, card->iconFile, card->stage, card->status) : nullptr;
        }
        case BackpackTab::Equipment: {
            const EQUIPDATA* piece = getEquipDataFromPackage(key);
            return piece ? getCardIcon(piece->quality, piece->level, piece->iconFile, piece->stage,
                                       wornMark(piece->ownerKey))
                         : nullptr;
        }
        case BackpackTab::Skills: {
            const SKILLDATA* skill = getSkillDataFromPackage(SkillPack::Backpack, key);
            return skill ? getCardIcon(skill->quality, skill->level, skill->iconFile, 0, wornMark(skill->ownerKey))
                         : nullptr;
        }
        default: {
            const ARTICLEDATA* stack = stackAt(pack, key);
            return stack ? getShop(stack->quality, stack->iconFile) : nullptr;
        }
    }
}

}  // namespace

void CBackShow::backpackType(BackpackTab pack, BackpackMode mode, int priority) {
    m_pack = pack;
    m_mode = mode;
    m_priority = priority;
    claimTouches(priority - 1, false);
    // A picker starts before the grid is built, because loadGoodsUi reads m_candidates. The
    // counter comes after the grid, because it shows the number of slots that loadGoodsUi has
    // filled.
    if (mode != BackpackMode::Browse) {
        startPicker();
    }
    loadBaseUi();
    if (mode == BackpackMode::Browse) {
        titleFontHimt();
    }
}

void CBackShow::loadBaseUi() {
    m_table = listView({.view = {516, 428},
                        .cell = {kPageWidth * kPageCount, 428},
                        .direction = Direction::Horizontal,
                        .priority = m_priority - 1,
                        .fill = [this](TableCell* cell, int) { loadGoodsUi(cell); }});
    place(this, m_table.get(), kTableAt);
    for (int page = 0; page < kPageCount; ++page) {
        place(this, sprite("ui/page1.png"), dotPosition(page));
    }
    m_pageMarker = place(this, sprite("ui/page2.png"), dotPosition(0), {.z = 1});
}

void CBackShow::titleFontHimt() {
    constexpr Size kBox{300, 80};
    place(this, getLabel(text("J_GEZISHU"), 20, kGrey, kBox), {388, 48}, {.z = 1});
    m_counter = place(this, getLabel("", 20, kWhite, kBox, Align::Left), {580, 48}, {.z = 1, .tag = kCounterTag});
    place(this, getLabel(text("J_BEIBAOTISHI"), 20, kGrey, kBox), {418, 80}, {.z = 1});
    upTitleHimt(0);
}

// Passing 0 only writes the text anew, and a negative number counts as 0. Pickers have no counter,
// so the call does nothing there.
void CBackShow::upTitleHimt(int emptied) {
    if (m_counter) {
        m_filledSlots -= std::max(emptied, 0);
        m_counter->setString(strFormat("%d/%d", m_filledSlots, kPackSize));
    }
}

void CBackShow::loadGoodsUi(Node* cell) {
    m_cell = cell;
    m_filledSlots = 0;
    for (int slot = 0; slot < kPackSize; ++slot) {
        int key = firstKeyOf(m_pack) + slot;
        if (m_mode != BackpackMode::Browse) {
            // Candidates are packed from the first slot on, and the slots after the last one get
            // no item's key.
            key = slot < std::ssize(m_candidates) ? m_candidates[slot] : kNoTag;
        }
        if (addEntry(key, slotPosition(slot))) {
            ++m_filledSlots;
        } else {
            // When browsing, the empty slot keeps the key as its tag, so that renewGridData can
            // find it once goods arrive under that key.
            addEmptySlot(key, slotPosition(slot));
        }
    }
    if (m_mode == BackpackMode::UpgradeSkills) {
        loadSkillSelectFrame();
    } else if (m_mode == BackpackMode::FormationCard || m_mode == BackpackMode::Weapon) {
        breakGuide();
    }
}

// Gives the button its key twice: as the id, which the tap handlers read, and as the tag, by which
// the slot is looked up. If there is no icon, nothing is added to the cell.
CCButton* CBackShow::addEntry(int key, Point at) {
    Sprite* icon = entryIcon(m_pack, key);
    if (!icon) {
        return nullptr;
    }
    const bool wholeSlot =
        m_mode != BackpackMode::Browse || m_pack == BackpackTab::Cards || m_pack == BackpackTab::Equipment;
    CCButton* button =
        getButton(nullptr, [this](CCButton* sender) { select(sender); },
                  {.priority = m_priority, .id = key, .size = wholeSlot ? Size{100, 100} : sizeOf(icon)});
    place(button, icon, {}, {.z = 4});
    // The piece exists here, since entryIcon has just found it under the same key.
    if (m_pack == BackpackTab::Equipment && getEquipDataFromPackage(key)->setId != 0) {
        place(button, sprite("ui/suit.png"), {-18, 27}, {.z = 5});
    } else if (m_pack == BackpackTab::Fragments) {
        place(button, sprite("ui/debris.png"), {}, {.z = 5});
    }
    return place(m_cell, button, at, {.tag = key});
}

void CBackShow::addEmptySlot(int key, Point at) {
    if (Sprite* slot = place(m_cell, sprite("ui/propsBg2.png"), at, {.tag = key})) {
        slot->setId(kEmptySlotId);
    }
}

CCButton* CBackShow::entry(int key) const {
    return m_cell->getChildByTag<CCButton>(key);
}

bool CBackShow::isMarked(const Node* button) {
    return button && button->getChildByTag(kMarkTag);
}

// The mark itself is the state: a button is marked while it has a child with this tag. The
// comparison prevents a second mark on top of the first, and a null button is ignored, as on the
// first tap, when there is no earlier selection to clear.
void CBackShow::setMarked(Node* button, bool marked) {
    if (!button || marked == isMarked(button)) {
        return;
    }
    if (marked) {
        place(button, sprite("ui/selecticon.png"), {}, {.z = 5, .tag = kMarkTag});
    } else {
        button->removeChildByTag(kMarkTag);
    }
}

bool CBackShow::ccTouchBegan(const Touch& touch) {
    // A touch that starts outside the grid is still accepted, but turns no page when it ends.
    m_dragInGrid = kDragArea.contains(touch.location);
    if (m_dragInGrid) {
        m_maySelect = true;
        m_table->setBounceable(true);
    }
    return true;
}

void CBackShow::ccTouchEnded(const Touch& touch) {
    if (m_dragInGrid) {
        moveBackpack(touch.location.x - touch.start.x);
    }
}

// A distance of -50 goes one page on and 50 one page back. Anything shorter than 40 glides back to
// the current page.
void CBackShow::moveBackpack(float distance) {
    if (std::abs(distance) >= kSwipeLength) {
        const int page = m_page + (distance < 0 ? 1 : -1);
        if (page < 0) {
            return;
        }
        // There is no page after the last one, so the grid glides back faster, in 0.18 seconds
        // instead of 0.3. m_page does not change, and the marker stays where it is.
        if (page == kPageCount) {
            m_table->setContentOffset(m_table->getContentOffset());
            m_table->setBounceable(false);
            return m_table->setContentOffsetInDuration(pageOffset(m_page), 0.18f);
        }
        m_page = page;
        m_maySelect = false;
    }
    if (m_pageMarker) {
        m_pageMarker->setPosition(dotPosition(m_page));
    }
    m_table->setBounceable(false);
    m_table->setContentOffsetInDuration(pageOffset(m_page), 0.3f);
}

void CBackShow::select(CCButton* sender) {
    if (!m_maySelect) {
        return;
    }
    if (m_mode == BackpackMode::Browse) {
        oneSelectFrame(sender);
    } else if (m_mode == BackpackMode::UpgradeSkills) {
        selectSkillDispose(sender);
    } else {
        changeSelectFrame(sender);
        breakGuide();
    }
}

void CBackShow::oneSelectFrame(CCButton* sender) {
    if (sender->getId() != m_selectedKey) {
        return moveSelection(sender);
    }
    // Turns the button's place in the wide cell into one on this layer. Slot 27 on page 1 gives x
    // = 166 - 580 + 839 = 425 and y = 124 + 262 = 386.
    const Point onScreen = kTableAt + pageOffset(m_page) + sender->getPosition();
    setFunction(place(this, createNode<CBackpackFunction>(onScreen, m_pack, m_selectedKey), {}, {.z = 2}));
}

void CBackShow::moveSelection(CCButton* sender) {
    // The old mark has to go before m_selectedKey changes, because the key is what finds the old
    // button.
    setMarked(entry(m_selectedKey), false);
    setMarked(sender, true);
    m_selectedKey = sender->getId();
    renewInfo(m_selectedKey);
}

void CBackShow::setFunction(CBackpackFunction* panel) {
    m_actions = panel;
}

void CBackShow::renewInfo(int key) {
    closeInfo();
    m_info = place(this, createNode<CBackPackGoodsInfo>(m_pack, key, m_priority));
}

void CBackShow::closeInfo() {
    removeNode(m_info);
    // Otherwise getBackpackGoodsInfo would go on returning a page that has been taken off the
    // screen.
    m_info = nullptr;
}

void CBackShow::renewGridData(int key) {
    if (!getItemDataFromPackage(ItemPack::Goods, key)) {
        return;
    }
    Node* slot = m_cell->getChildByTag(key);
    // For a moment two nodes have the same tag. The old one is removed through the pointer, not by
    // tag, so that the new button stays. A slot that is already filled is left alone.
    if (slot && slot->getId() == kEmptySlotId && addEntry(key, slot->getPosition())) {
        slot->removeFromParent();
        ++m_filledSlots;
    }
    upTitleHimt(0);
}

void CBackShow::deleteGridData(int key) {
    if (Node* slot = m_cell->getChildByTag(key)) {
        // The position is read before the old node is removed, as it may not outlive the removal.
        addEmptySlot(key, slot->getPosition());
        slot->removeFromParent();
        // Whatever fills the slot next has not been tapped yet.
        if (key == m_selectedKey) {
            m_selectedKey = kNoSelection;
        }
        closeInfo();
    }
}

void CBackShow::renewStack(BackpackTab pack, int key) {
    if (pack != m_pack) {
        return;
    }
    // A stack that is used up leaves the grid and the counter. One that has only shrunk needs no
    // new icon, because the grid shows no counts; just the detail page is rebuilt, if it is the
    // selected one.
    if (!stackAt(pack, key)) {
        deleteGridData(key);
        upTitleHimt(1);
    } else if (key == m_selectedKey) {
        renewInfo(key);
    }
}

void CBackShow::renewCardInfoByIdx(int key) {
    if (Node* slot = m_cell->getChildByTag(key)) {
        const Point at = slot->getPosition();
        slot->removeFromParent();
        // The mark was a child of the removed button, so the new one needs it again if the card is
        // selected. Should the card be gone, addEntry gives null and setMarked does nothing.
        setMarked(addEntry(key, at), key == m_selectedKey);
    }
}

}  // namespace tavik
