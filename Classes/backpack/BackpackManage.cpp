/*
 * Lays out the backpack window and swaps the grid inside it whenever another tab is chosen.
 * loadBaseUi places tabs, margins and labels first, because renewData and renewBackpack then fill
 * or use them. A tab change builds a new CBackShow, so nothing held by the old grid carries over.
 * The node to be hidden disappears in the constructor and returns in onExit, whichever way the
 * window is closed.
 */
#include "backpack/BackpackManage.h"

#include "backpack/BackShow.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"

namespace tavik {

CBackpackManage::CBackpackManage(BackpackTab pack, BackpackMode mode, int priority, Node* hidden)
    : m_pack(pack), m_mode(mode), m_priority(priority), m_hidden(hidden) {
    setShown(hidden, false);
}

bool CBackpackManage::init() {
    Layer::init();
    // The layer comes last for touches. With a priority of 0, tabs and the home button have -1,
    // the margins 0, the grid 1 and this layer 2.
    claimTouches(m_priority + 2);
    loadBaseUi();
    return true;
}

void CBackpackManage::onExit() {
    Layer::onExit();
    setShown(m_hidden, true);
}

std::string CBackpackManage::getTitle(BackpackTab pack) {
    switch (pack) {
        case BackpackTab::Cards: return text("J_KAPAI");
        case BackpackTab::Equipment: return text("J_ZHUANGBEI");
        case BackpackTab::Goods: return text("J_DAOJU");
        case BackpackTab::Skills: return text("J_JINENG");
        case BackpackTab::Fragments: return text("P_PZ_SP");
    }
    return {};
}

void CBackpackManage::loadBaseUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre, {.z = -1});
    place(this, sprite("ui/background.png"), {480, 305}, {.z = -1});
    if (m_mode == BackpackMode::Browse) {
        for (int row = 0; row < kTabCount; ++row) {
            // The row doubles as the tab's enum value and as its index in m_tabs, so kTabCount and
            // the order of BackpackTab have to agree.
            m_tabs[row] = addTab(static_cast<BackpackTab>(row), row);
        }
    } else {
        // This tab is not stored in m_tabs, so disableCurrentTab finds nothing to change and it
        // stays disabled for good.
        addTab(m_pack, 0)->setDisable(true);
    }

    // The slots of the neighbouring pages lie unseen under the margins, which keep touches from them.
    for (const int x : {30, 815}) {
        CCButton* margin = getButton(nullptr, [] {}, {.priority = m_priority, .size = Size{270, 640}});
        place(this, margin, {x, 320}, {.z = 9})->setClickMusic(false);
    }
    place(this, getButton({"ui/home.png"}, [this] { exitThis(); }, {.priority = m_priority - 1}), {890, 603});
    place(this, sprite("ui/backpack.png"), {75, 603});
    place(this, sprite("ui/jinbi.png"), {175, 603});
    m_coins = place(this, getLabel("", 22, kWhite, {300, 44}, Align::Left), {350, 595});
    place(this, sprite("ui/xianshi.png"), {355, 603});
    m_premium = place(this, getLabel("", 22, kWhite, {300, 44}, Align::Left), {525, 595});

    renewData();
    renewBackpack();
}

// Rows run downwards in steps of 70, from y 510 for row 0 to y 230 for row 4.
CCButton* CBackpackManage::addTab(BackpackTab pack, int row) {
    constexpr ButtonLook kTab{"ui/backbutton1.png", "ui/backbutton2.png", "ui/backbutton2.png"};
    CCButton* tab = getButton(kTab, [this, pack] { switchoverBackpack(pack); },
                              {.caption = getTitle(pack), .priority = m_priority - 1, .id = pack});
    return place(this, tab, {93, 510 - 70 * row});
}

void CBackpackManage::disableCurrentTab(bool disabled) {
    if (CCButton* tab = m_tabs.at(static_cast<std::size_t>(m_pack))) {
        tab->setDisable(disabled);
    }
}

// The new grid is told its pack, mode and priority before it is added to the window.
void CBackpackManage::renewBackpack() {
    disableCurrentTab(true);
    removeNode(m_grid);
    m_grid = CBackShow::create();
    m_grid->backpackType(m_pack, m_mode, m_priority + 1);
    addChild(m_grid, 1);
}

void CBackpackManage::renewData() {
    m_premium->setString(std::to_string(player().premium));
    m_coins->setString(std::to_string(player().coins));
}

void CBackpackManage::switchoverBackpack(BackpackTab pack) {
    // Must come before m_pack changes, since disableCurrentTab finds the tab through it; otherwise
    // the old tab would stay disabled.
    disableCurrentTab(false);
    m_pack = pack;
    renewBackpack();
}

void CBackpackManage::exitThis() {
    if (m_mode == BackpackMode::Browse) {
        return scene().replaceMain();
    }
    // The helper picker is not the scene's backpack screen: that one may lie beneath it.
    if (m_mode != BackpackMode::HelperCard) {
        scene().setBackpackManage(nullptr);
    }
    removeFromParent();
}

CBackShow* openBackpackGrid() {
    const CBackpackManage* screen = scene().getBackpackManage();
    return screen ? screen->getGridData() : nullptr;
}

}  // namespace tavik
