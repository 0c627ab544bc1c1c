/*
 * Keeps the main and daily tasks by id, as read from the server, and shows the result on the task
 * screen if there is one. A full list of either sort clears its map, refills it and then sets the
 * screen to that tab. receiveRenewData changes a single daily task, so it relies on a full daily
 * list having come first. m_header holds the daily counters and costs, and its currentTask follows
 * the task states and the changes.
 */
#include "data/TaskAllData.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "events/TaskManage.h"
#include "net/Request.h"

namespace tavik {
namespace {

void readHeading(CPackage& in, int id, TaskRecord& task) {
    task.id = id;
    task.icon = strFormat("icon/task/%d.png", id);
    task.title = in.text(kTitleWidth);
}

void readRewards(CPackage& in, TaskRecord& task) {
    task.coins = in.u32();
    task.exp = in.u32();
    task.prestige = in.u32();
}

MAINTASK readMainTask(CPackage& in, int id) {
    MAINTASK task;
    readHeading(in, id, task);
    task.claimable = in.u8() == 1;
    task.progress = in.u32();
    task.target = in.u32();
    readRewards(in, task);
    return task;
}

EVERYMASK readDailyTask(CPackage& in, int id) {
    EVERYMASK task;
    readHeading(in, id, task);
    task.stars = in.u8();
    task.state = in.read<DailyState>();
    task.progress = in.u8();
    task.target = in.u8();
    readRewards(in, task);
    return task;
}

void showTab(TaskTab tab) {
    if (CTaskManage* screen = scene().getTaskManage()) {
        screen->setButtonType(tab);
    }
}

}  // namespace

void CTaskAllData::receiveMainTask(CPackage& in) {
    m_main.clear();
    for (const MAINTASK& task : in.list<std::uint16_t>([&](int id) { return readMainTask(in, id); })) {
        m_main[task.id] = task;
    }
    showTab(TaskTab::Main);
    request(Request::PlayerUpdate).send();
}

void CTaskAllData::receiveEveryDataTask(CPackage& in) {
    m_daily.clear();
    m_header.doneToday = in.u8();
    m_header.dailyLimit = in.u8();
    m_header.freeRefreshesUsed = in.u8();
    m_header.freeRefreshes = in.u8();
    m_header.refreshCost = in.u16();
    m_header.fullStarCost = in.u16();
    m_header.finishCost = in.u16();
    for (const EVERYMASK& task : in.list<std::uint16_t>([&](int id) { return readDailyTask(in, id); })) {
        m_daily[task.id] = task;
        // A running or claimable task counts as the current one; should several qualify, the last
        // in the reply wins.
        if (task.state == DailyState::Running || task.state == DailyState::Claimable) {
            m_header.currentTask = task.id;
        }
    }
    showTab(TaskTab::Daily);
}

void CTaskAllData::receiveRenewData(CPackage& in) {
    const auto change = in.read<DailyChange>();
    const int id = in.u16();
    const EVERYMASK task = readDailyTask(in, id);
    // A cut-off package, or an id that the last full list lacked, leaves the task, the header and
    // the screen untouched.
    if (in.overrun() || !m_daily.contains(id)) {
        return;
    }
    m_daily[id] = task;
    if (change == DailyChange::GiveUp) {
        m_header.currentTask = 0;
    } else if (change == DailyChange::FinishNow || change == DailyChange::Take) {
        m_header.currentTask = id;
    }
    // For GiveUp and Take the tab is set again; other changes, such as FullStars, renew just the
    // cell of this id.
    if (change == DailyChange::GiveUp || change == DailyChange::Take) {
        showTab(TaskTab::Daily);
    } else if (CTaskManage* screen = scene().getTaskManage()) {
        screen->renewEveryTaskCell(id);
    }
    if (change == DailyChange::FullStars) {
        prompt(text("P_MANXING") + text("TASK_CG"));
    }
}

}  // namespace tavik
