/*
 * Switches one screen between panels by tab: tabs 0 to 3 stand for qualities 1 to 4, and tab 4 for
 * resolving. A tap enables the old tab, records the new one, and either swaps the panel at once or
 * sends a request for that quality. upDataUi does the swapping, going by m_curTab, and leaves the
 * current tab disabled. The panels are held by the scene, so they are fetched and cleared through
 * it.
 */
#include "lineup/HandBookManage.h"

#include <array>

#include "cards/ResolveCard.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/QualityColour.h"
#include "lineup/NewCardMapData.h"
#include "lineup/NewCardMapUi.h"
#include "net/Request.h"

namespace tavik {
namespace {

constexpr int kHomePriority = -128;
constexpr int kTabPriority = 99;
constexpr std::array kTabKeys{"P_PZ_PT", "P_PZ_YX", "P_PZ_JN", "P_PZ_CQ", "P_PZ_FJ"};
constexpr int kResolveTab = 4;
constexpr ButtonLook kQualityTabLook{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};
constexpr ButtonLook kResolveTabLook{"ui/fenjie.png", "ui/fenjie2.png", "ui/fenjie2.png"};

constexpr int qualityOf(int tab) {
    return tab + 1;
}

}  // namespace

bool CHandBookManage::init() {
    Layer::init();
    loadBaseUi();
    return true;
}

void CHandBookManage::loadBaseUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    place(this, getButton({"ui/home.png"}, [this] { exit(); }, {.priority = kHomePriority}), {880, 600});
    for (int tab = 0; tab < std::ssize(kTabKeys); ++tab) {
        addTab(tab);
    }
    // The tabs have to exist by now, because upDataUi finds the current one by its tag.
    upDataUi();
}

void CHandBookManage::addTab(int tab) {
    CCButton* button =
        getButton(tab == kResolveTab ? kResolveTabLook : kQualityTabLook, [this, tab] { changeSoul(tab); },
                  {.caption = text(kTabKeys.at(tab)), .priority = kTabPriority, .id = tab});
    setColorBySort(button->caption(), qualityOf(tab));
    place(this, button, {100 + 130 * static_cast<float>(tab), 593}, {.tag = tab});
}

void CHandBookManage::changeSoul(int tab) {
    // This has to run while m_curTab still names the old tab; after the assignment it would enable
    // the new one instead.
    disposeDisable(false);
    m_curTab = tab;
    if (tab == kResolveTab) {
        return upDataUi();
    }
    request(Request::Handbook).u8(qualityOf(tab)).sendAndWait();
    if (CNewCardMapData* data = scene().getNewCardMapData()) {
        data->setEnterance(qualityOf(tab));
    }
}

void CHandBookManage::disposeDisable(bool disabled) {
    if (auto* button = getChildByTag<CCButton>(m_curTab)) {
        button->setDisable(disabled);
    }
}

void CHandBookManage::upDataUi() {
    // Both panels are cleared, whichever is up. Each node is removed before the scene's pointer to
    // it is reset.
    removeNode(scene().getNewCardMapUi());
    scene().setNewCardMapUi(nullptr);
    removeNode(scene().getResolveCard());
    scene().setResolveCard(nullptr);
    if (m_curTab == kResolveTab) {
        scene().replaceResolveCard();
    } else {
        scene().replaceNewCardMap(qualityOf(m_curTab));
    }
    disposeDisable(true);
}

void CHandBookManage::exit() {
    scene().setNewCardMapData(nullptr);
    scene().replaceMain();
}

}  // namespace tavik
