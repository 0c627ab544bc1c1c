#pragma once

#include <vector>

#include "core/ScreenArguments.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CBackPackGoodsInfo;
class CBackpackFunction;
class CCButton;
class CListView;

// The backpack's grid: five pages of twenty slots. A picker fills them with its candidates, without gaps.
// A slot's node has the key of its item as its tag.
class CBackShow : public Layer {
public:
    static constexpr int kConfirmTag = 99;       // in picker modes
    static constexpr int kCounterTag = 123;      // of filled slots, when browsing
    static constexpr int kChosenCountTag = 124;  // of skill materials
    static CBackShow* create() { return createNode<CBackShow>(); }

    // Builds the grid.
    void backpackType(BackpackTab pack, BackpackMode mode, int priority);

    // Shows that entry in the detail panel.
    void renewInfo(int key);
    CBackPackGoodsInfo* getBackpackGoodsInfo() const { return m_info; }
    void setFunction(CBackpackFunction* panel);

    // Takes that many filled slots off the counter.
    void upTitleHimt(int emptied);
    // For goods that were gained.
    void renewGridData(int key);
    // For an entry that has left the backpack. The counter stays as it is.
    void deleteGridData(int key);
    // For goods or fragments that have become fewer, or are gone.
    void renewStack(BackpackTab pack, int key);
    void renewCardInfoByIdx(int key);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    static constexpr int kNoSelection = -1;

    void loadBaseUi();
    void titleFontHimt();
    void loadGoodsUi(Node* cell);
    // Null when the backpack holds nothing under the key.
    CCButton* addEntry(int key, Point at);
    void addEmptySlot(int key, Point at);
    CCButton* entry(int key) const;
    static bool isMarked(const Node* button);
    static void setMarked(Node* button, bool marked);

    void moveBackpack(float distance);
    void select(CCButton* sender);
    void oneSelectFrame(CCButton* sender);
    void moveSelection(CCButton* sender);
    void closeInfo();

    // The pickers: BackShowPicker.cpp
    void startPicker();
    void changeSelectFrame(CCButton* sender);
    void selectSkillDispose(CCButton* sender);
    void loadSkillSelectFrame();
    void showChosenCount();
    std::vector<int> markedKeys() const;
    void ascertain();
    void keepSkillMaterial();
    void changeFormation() const;
    void changeEquip() const;
    void assignHelper();
    void breakGuide();
    static void exitBackpack();

    BackpackTab m_pack = BackpackTab::Cards;
    BackpackMode m_mode = BackpackMode::Browse;
    int m_priority = 0;
    std::vector<int> m_candidates;
    int m_page = 0;
    int m_filledSlots = 0;
    int m_selectedKey = kNoSelection;
    bool m_dragInGrid = false;
    // False once the current touch has turned the page, so that it selects nothing.
    bool m_maySelect = true;

    Ref<CListView> m_table;
    Ref<Node> m_cell;
    Ref<Node> m_pageMarker;
    Ref<Label> m_counter;
    Ref<Label> m_chosenCount;
    Ref<CCButton> m_confirm;
    Ref<CBackPackGoodsInfo> m_info;
    Weak<CBackpackFunction> m_actions;
};

}  // namespace tavik
