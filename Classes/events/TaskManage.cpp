/*
 * Builds the task screen's frame and tabs and switches between them in two halves. A click runs
 * changeTaskType, which drops the other list's data and requests the chosen one. The tab itself
 * turns over in setButtonType, which also creates the list on first use and then reuses it. Both
 * rely on the task data held by the scene, which onExit releases there.
 */
#include "events/TaskManage.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/TaskAllData.h"
#include "data/User.h"
#include "events/TaskTableview.h"
#include "net/Request.h"

namespace tavik {
namespace {

constexpr int kTabPriority = 98;
constexpr int kClosePriority = 99;
constexpr ButtonLook kTabLook{"ui/backbutton1.png", "ui/tabbutton3.png", "ui/tabbutton3.png"};

}  // namespace

int CShareGame::shareGame() {
    prompt(text("P_GONGNENGWEIKAIFANG"));
    return 0;
}

bool CTaskManage::init() {
    Layer::init();
    loadBaseUi();
    return true;
}

void CTaskManage::onExit() {
    Layer::onExit();
    scene().setTaskAllData(nullptr);
}

void CTaskManage::loadBaseUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre);
    place(this, sprite("ui/uiback.png"), kWindowCentre, {.scale = 1.1f});
    place(this, nineSlice("ui/promptBoxBg1.png", {810, 385}), kWindowCentre);
    addTab(TaskTab::Main, "Q_TASK");
    addTab(TaskTab::Daily, "TASK_RC");
    addTab(TaskTab::Share, "TASK_FX");
    for (const TaskTab tab : {TaskTab::Main, TaskTab::Daily, TaskTab::Share}) {
        // Only the daily badge can start visible, from a value of 2 upwards. The hidden ones are
        // still created, because changeTaskType fetches a tab's badge by its tag.
        const bool news = tab == TaskTab::Daily && CUser::Get()->getPlayerMsg().tasks > 1;
        place(buttonOf(tab), sprite("ui/newmsg.png"), {-30, 30},
              {.z = 2, .tag = kFirstBadgeTag + static_cast<int>(tab), .visible = news});
    }
    place(this, getButton(kCloseButton, [] { scene().replaceMain(); }, {.priority = kClosePriority}), {904, 588});
}

void CTaskManage::addTab(TaskTab tab, std::string_view captionKey) {
    // The enum value is both the array index and the position: Daily is 1, so its x is 133 + 145 =
    // 278.
    const auto index = static_cast<std::size_t>(tab);
    const auto change = [this, tab] { changeTaskType(tab); };
    m_tabs.at(index) = place(this, getButton(kTabLook, change, {.caption = text(captionKey), .priority = kTabPriority}),
                             {133 + 145 * index, 553});
}

void CTaskManage::changeTaskType(TaskTab tab) {
    CTaskAllData* data = scene().getTaskAllData();
    // Without task data there is nothing to load into, so the other tabs then answer like Share.
    if (tab == TaskTab::Share || !data) {
        m_share.shareGame();
        return;
    }
    setShown(buttonOf(tab)->getChildByTag(kFirstBadgeTag + static_cast<int>(tab)), false);
    if (tab == TaskTab::Main) {
        data->delteEveryDataTaskData();
        request(Request::MainTasks).sendAndWait();
    } else {
        data->delteMainTaskData();
        request(Request::DailyTasks).sendAndWait();
    }
}

void CTaskManage::setButtonType(TaskTab tab) {
    if (tab == TaskTab::Share) {
        return prompt(text("P_GONGNENGWEIKAIFANG"));
    }
    // Enabling comes before disabling because both can be the same button: m_tab starts as Main,
    // and the reverse order would leave Main enabled after its first list.
    buttonOf(m_tab)->setDisable(false);
    buttonOf(tab)->setDisable(true);
    m_tab = tab;
    if (!m_list && scene().getTaskAllData()) {
        m_list = place(this, createNode<CTaskTableview>(scene().shareTaskAllData()));
    }
    if (m_list) {
        m_list->renewTableViewType(tab);
    }
}

void CTaskManage::renewEveryTaskCell(int taskId) {
    if (m_list) {
        m_list->renewTableCellByCode(taskId);
    }
}

}  // namespace tavik
