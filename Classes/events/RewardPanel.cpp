/*
 * Builds a screen with three reward tabs and asks the server for a list when a tab is chosen. The
 * click runs _switchoverBackpack and then _renewList, which drops the old list and sends the
 * request. The panel shows no list until renewRewardList is handed the data.
 */
#include "events/RewardPanel.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "events/PrizeList.h"
#include "net/Request.h"

namespace tavik {

bool CRewardPanel::init() {
    Layer::init();
    _loadUI();
    claimTouches(0);
    return true;
}

void CRewardPanel::onExit() {
    Layer::onExit();
    scene().setRewardData(nullptr);
}

void CRewardPanel::_loadUI() {
    const auto _closeBtnCallBack = [] { scene().replaceMainTown(); };
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    Node* frame = place(this, sprite("ui/uiback.png"), {480, 315}, {.z = 1, .tag = kFrameTag, .scale = 1.1f});
    place(frame, nineSlice("ui/promptBoxBg1.png", {617.3, 423.6}), {469, 270});
    place(frame, getButton(kCloseButton, _closeBtnCallBack), {sizeOf(frame).width - 25, sizeOf(frame).height - 25},
          {.z = 1, .tag = kCloseTag, .scale = 0.9f});

    // The last two decimal digits are separate flags: 10 puts a badge on the login tab (10 / 10 %
    // 10 is 1) and none on the new-server tab (10 % 10 is 0).
    const int news = CUser::Get()->getPlayerMsg().rewards;
    addTab(0, "P_LEVEL", false);
    addTab(1, "P_LOGIN", news / 10 % 10 != 0);
    addTab(2, "P_NEWSERVER", news % 10 != 0);
}

void CRewardPanel::addTab(int index, std::string_view titleKey, bool hasNews) {
    constexpr ButtonLook kLook{"ui/backbutton1.png", "ui/backbutton2.png", "ui/backbutton2.png"};
    const auto choose = [this, index] { _switchoverBackpack(index); };
    Tab& tab = m_tabs.at(index);
    tab.button = place(this, getButton(kLook, choose, {.caption = text(titleKey), .id = index, .disabled = index == 0}),
                       {123, 505 - 80 * index}, {.z = 2});
    tab.badge = place(tab.button, sprite("ui/newmsg.png"), {-30, 30},
                      {.z = 2, .tag = kFirstBadgeTag + index, .visible = hasNews});
}

void CRewardPanel::_switchoverBackpack(int index) {
    const Tab& chosen = m_tabs.at(index);
    for (const Tab& tab : m_tabs) {
        tab.button->setDisable(&tab == &chosen);
    }
    setShown(chosen.badge, false);
    // The request counts lists from 1, the tabs count from 0: tab 2 asks for list 3.
    _renewList(index + 1);
}

void CRewardPanel::_renewList(int list) {
    // m_list is null from here on, so renewRewardList does not try to remove the same node again.
    removeNode(std::exchange(m_list, nullptr));
    scene().setRewardData(nullptr);
    request(Request::RewardList).u8(list).sendAndWait();
}

void CRewardPanel::renewRewardList(std::shared_ptr<CRewardData> rewards) {
    if (rewards) {
        // Clears a list that is still up, so that two replies in a row do not stack their lists.
        removeNode(m_list);
        m_list = place(this, createNode<CPrizeList>(std::move(rewards)), {202, 89}, {.z = 1});
    }
}

}  // namespace tavik
