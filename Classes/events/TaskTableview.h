/*
 * Declares the layer that lists the tasks and builds their rows from MAINTASK or EVERYMASK
 * records. It shares ownership of the task data with whoever passed it in. The list, the daily
 * bar, its labels and its buttons are held as members, so they stay reachable after they are
 * built.
 */
#pragma once

#include <memory>

#include "data/TaskAllData.h"
#include "engine/Label.h"
#include "events/RefreshOrFinish.h"
#include "events/TaskManage.h"

namespace tavik {

class CListView;

// The task screen's list and, under the daily tasks, the day's counters and buttons.
class CTaskTableview : public Layer {
public:
    explicit CTaskTableview(std::shared_ptr<CTaskAllData> data) : m_data(std::move(data)) {}

    bool init() override;

    void renewTableViewType(TaskTab tab);
    void renewTableCellByCode(int taskId);

private:
    void _loadOtherUi();
    void renewOtherUi();
    void breakGuide();

    int rowCount() const;
    void fillRow(Node* cell, int index);
    void addHeading(Node* cell, const TaskRecord& task);
    void addMainRow(Node* cell, const MAINTASK& task);
    void addDailyRow(Node* cell, const EVERYMASK& task);
    CCButton* dailyAction(const EVERYMASK& task);
    CCButton* claimButton(int taskId);

    void _repidFinish(int taskId);
    void _finishOrRefresh(TaskQuestion question, int taskId);
    void _addStar(int taskId);
    void _previewAward(int taskId);

    // The method is const but the reference is not, so a write through it is possible even from
    // const code. It goes straight through m_data, which must not be null.
    EVERYMASKOTHERE& header() const { return m_data->getEveryDayOtherMask(); }

    std::shared_ptr<CTaskAllData> m_data;
    TaskTab m_tab = TaskTab::Main;
    Ref<CListView> m_table;
    Ref<Node> m_dailyBar;
    Ref<Label> m_todayCounter;
    Ref<Label> m_refreshCounter;
    Ref<CCButton> m_giveUp;
    Ref<CCButton> m_refresh;
};

}  // namespace tavik
