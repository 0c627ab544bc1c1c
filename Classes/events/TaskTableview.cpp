/*
 * Lists the main or the daily tasks and turns clicks in the rows into requests and popups.
 * renewTableViewType builds a new list view for a tab, and the view calls back into rowCount and
 * fillRow, which read the task maps by position. m_tab decides which map the rows come from, what
 * a claim sends and where a preview looks. The daily rows and the bar below them follow the shared
 * header, above all its currentTask, where 0 means that no task is taken.
 */
#include "events/TaskTableview.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "events/PilotManager.h"
#include "events/TaskPeepAward.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kBarPriority = 98;
constexpr int kRowPriority = 99;
constexpr int kPointAtClaim = 1;
constexpr Point kActionAt{700, 55};
constexpr ButtonLook kStarButton{"ui/Explain1.png", "ui/Explain2.png", "ui/Explain2.png"};

// Rows follow the map's ascending ids: with tasks 3, 7 and 9, index 1 is task 7. Past the end the
// result is null, which is also what the single row of an empty list gets. The pointer leads into
// the map and is good only while that entry exists.
template <class Task>
const Task* taskAt(const std::map<int, Task>& tasks, int index) {
    return index < std::ssize(tasks) ? &std::next(tasks.begin(), index)->second : nullptr;
}

Label* rowLabel(std::string_view line, Colour colour = kWhite) {
    return getLabel(line, 24, colour, {300, 35}, Align::Left);
}

void addProgress(Node* cell, const TaskRecord& task) {
    place(cell, rowLabel(text("TASK_JD") + ":"), {288, 30});
    // Seven points right of where the caption's box puts it, so that the caption's colon does not touch it.
    place(cell, rowLabel(progressText(task), task.progress == task.target ? kGreen : kWhite), {362, 30});
}

CCButton* greenButton(OnClick onClick, std::string caption, int priority) {
    return getButton(kGreenAshButton, std::move(onClick),
                     {.caption = std::move(caption), .fontSize = 30, .priority = priority});
}

void showCounter(Label* counter, int used, int limit) {
    counter->setString(strFormat("%d/%d", used, limit));
    counter->setColour(used == limit ? kRed : kWhite);
}

}  // namespace

bool CTaskTableview::init() {
    Layer::init();
    _loadOtherUi();
    return true;
}

void CTaskTableview::_loadOtherUi() {
    constexpr float kY = -233;
    m_dailyBar = place(this, make<Node>(), kWindowCentre, {.z = 1, .visible = false});
    const auto addText = [this](const std::string& line, Colour colour, float x) {
        return place(m_dailyBar, fitText(getLabel(line, 24, colour, {150, 35})), {x, kY});
    };
    addText(text("TASK_JR") + text("TASK_TARGET"), kYellow, -330);
    m_todayCounter = addText("", kWhite, -210);
    addText(text("FREE_TIMES") + text("J_SHUAXIN") + ": ", kYellow, -105);
    m_refreshCounter = addText("", kWhite, 10);

    // The header is read at the click and not when the button is built, so the question concerns
    // the task that is current then.
    const auto giveUp = [this] { _finishOrRefresh(TaskQuestion::GiveUp, header().currentTask); };
    const auto refresh = [this] { _finishOrRefresh(TaskQuestion::Refresh, 0); };
    m_giveUp = place(m_dailyBar, greenButton(giveUp, text("P_FANGQ"), kBarPriority), {120, kY}, {.visible = false});
    m_refresh = place(m_dailyBar, greenButton(refresh, text("J_SHUAXIN"), kBarPriority), {300, kY});
}

void CTaskTableview::renewOtherUi() {
    showCounter(m_todayCounter, header().doneToday, header().dailyLimit);
    showCounter(m_refreshCounter, header().freeRefreshesUsed, header().freeRefreshes);
    const auto& tasks = m_data->getEveryDataMaskMap();
    const auto current = tasks.find(header().currentTask);
    // A current task that is not in the map, as with id 0, counts as not taken, which hides the
    // button for giving up.
    const DailyState state = current == tasks.end() ? DailyState::NotTaken : current->second.state;
    m_giveUp->setVisible(state != DailyState::NotTaken && state != DailyState::Claimable);
    // No refresh while a task is taken or after the day's limit.
    m_refresh->setDisable(header().currentTask != 0 || header().limitReached());
}

void CTaskTableview::renewTableViewType(TaskTab tab) {
    // Set before the view is built, because its count and fill callbacks read m_tab.
    m_tab = tab;
    removeNode(m_table);
    m_table = listView({.view = {810, 370},
                        // A third of the view, so that a list at rest shows three whole rows and no sliver of a
                        // fourth's title at its edge.
                        .cell = {810, 370.0f / 3},
                        .order = FillOrder::TopDown,
                        .count = [this] { return rowCount(); },
                        .fill = [this](TableCell* cell, int index) { fillRow(cell, index); }});
    place(this, m_table.get(), {75, 135});
    m_dailyBar->setVisible(tab == TaskTab::Daily);
    if (tab == TaskTab::Daily) {
        renewOtherUi();
    } else if (player().guideStep != 0) {
        breakGuide();
    }
}

// Looks only among the daily tasks. The distance from the start of the map is the row number,
// since taskAt counts the same way. For an id that is not there, only the bar is renewed.
void CTaskTableview::renewTableCellByCode(int taskId) {
    const auto& tasks = m_data->getEveryDataMaskMap();
    if (const auto found = tasks.find(taskId); found != tasks.end() && m_table) {
        m_table->updateCellAtIndex(static_cast<int>(std::distance(tasks.begin(), found)));
    }
    renewOtherUi();
}

// Reports step 0 to the server but leaves the local guideStep alone: guideTo still needs it, and
// _repidFinish clears it once a main task is claimed. The button is found by the task id that
// addMainRow gives it as a tag; without a first task or row, guideTo gets null.
void CTaskTableview::breakGuide() {
    request(Request::TutorialStep).u8(0).send();
    const MAINTASK* first = taskAt(m_data->getMainTaskMap(), 0);
    const Node* row = m_table->cellAtIndex(0);
    guideTo(first && row ? row->getChildByTag<CCButton>(first->id) : nullptr, player().guideStep, kPointAtClaim);
}

int CTaskTableview::rowCount() const {
    const auto tasks = m_tab == TaskTab::Main ? m_data->getMainTaskMap().size() : m_data->getEveryDataMaskMap().size();
    // An empty map still yields one row, which fillRow leaves blank because taskAt finds no task
    // for it.
    return std::max(1, static_cast<int>(tasks));
}

void CTaskTableview::fillRow(Node* cell, int index) {
    if (const MAINTASK* main = taskAt(m_data->getMainTaskMap(), index); main && m_tab == TaskTab::Main) {
        addMainRow(cell, *main);
    } else if (const EVERYMASK* daily = taskAt(m_data->getEveryDataMaskMap(), index);
               daily && m_tab == TaskTab::Daily) {
        addDailyRow(cell, *daily);
    }
}

void CTaskTableview::addHeading(Node* cell, const TaskRecord& task) {
    // Keeps the id and not the record, so the preview looks the task up afresh when it is clicked.
    const auto preview = [this, id = task.id] { _previewAward(id); };
    place(cell, getButton(getShop(kQualityWhite, task.icon), preview, {.priority = kRowPriority}), {75, 55});
    place(cell, rowLabel(task.title, kYellow), {288, 77});
    if (Node* line = place(cell, sprite("ui/line.png"), {405, -2.5})) {
        line->setScaleX(3.7f);
    }
}

void CTaskTableview::addMainRow(Node* cell, const MAINTASK& task) {
    addHeading(cell, task);
    addProgress(cell, task);
    if (task.claimable) {
        place(cell, claimButton(task.id), kActionAt, {.tag = task.id});
    }
}

void CTaskTableview::addDailyRow(Node* cell, const EVERYMASK& task) {
    addHeading(cell, task);
    // Progress is shown only for the task in hand and for finished ones.
    if (task.id == header().currentTask || task.state == DailyState::Finished) {
        addProgress(cell, task);
    }
    if (!header().limitReached() && task.state != DailyState::Finished) {
        place(cell, dailyAction(task), kActionAt);
    }
    place(cell, getButton(kStarButton, [this, id = task.id] { _addStar(id); }, {.priority = kRowPriority}), {547, 55});
    addTaskStars(cell, task.stars, {345, 55}, 45);
}

// Null while another task is the current one.
CCButton* CTaskTableview::dailyAction(const EVERYMASK& task) {
    // With no current task, each row that gets here offers to take its own. If task 5 is current,
    // row 7 gets nothing, while row 5 gets the paid instant finish as long as it is running and
    // the claim button in its other states.
    const int id = task.id;
    if (header().currentTask == 0) {
        const auto take = [id] { request(Request::ChangeTask).u16(id).u8(DailyChange::Take).sendAndWait(); };
        CCButton* button = greenButton(take, "", kRowPriority);
        place(button, sprite("ui/tick.png"), {}, {.z = 5});
        return button;
    }
    if (header().currentTask != id) {
        return nullptr;
    }
    if (task.state != DailyState::Running) {
        return claimButton(id);
    }
    CCButton* button = greenButton([this, id] { _finishOrRefresh(TaskQuestion::FinishNow, id); }, "", kRowPriority);
    place(button, sprite("ui/xianshi.png"), {-20, 0}, {.z = 3});
    place(button, label(std::to_string(header().finishCost), {.size = 30}), {20, 0}, {.z = 3});
    return button;
}

CCButton* CTaskTableview::claimButton(int taskId) {
    return greenButton([this, taskId] { _repidFinish(taskId); }, text("PAY_ACCEPT"), kRowPriority);
}

void CTaskTableview::_repidFinish(int taskId) {
    // The server's list numbers start at 1: Main is sent as 1 and Daily as 2.
    request(Request::ClaimTask).u16(taskId).u8(static_cast<int>(m_tab) + 1).sendAndWait();
    if (m_tab == TaskTab::Daily) {
        // The contains test matters, as tasks[taskId] would otherwise add an empty record to the
        // map and with it a row to the list.
        if (auto& tasks = m_data->getEveryDataMaskMap(); tasks.contains(taskId)) {
            tasks[taskId].state = DailyState::Finished;
        }
        // With no current task, dailyAction offers the remaining tasks again when their rows are
        // next filled.
        header().currentTask = 0;
    } else if (player().guideStep != 0) {
        // Claiming a main task ends a running tutorial: the popup closes, and the zero step keeps
        // renewTableViewType from starting it again.
        scene().closePilotUi();
        player().guideStep = 0;
    }
}

void CTaskTableview::_finishOrRefresh(TaskQuestion question, int taskId) {
    auto* popup = createNode<CRefreshOrFinish>();
    // The popup gets its question and price from the header before it is added to the screen.
    popup->loadUi(question, header(), taskId);
    addChild(popup, 2);
}

void CTaskTableview::_addStar(int taskId) {
    const auto& tasks = m_data->getEveryDataMaskMap();
    const auto task = tasks.find(taskId);
    // The order decides which message appears: the day's limit comes first, then a missing or
    // finished task, then full stars. Only a task that passes the three tests leads to the paid
    // question.
    if (header().limitReached()) {
        prompt(text("TASK_YDDSX"));
    } else if (task == tasks.end() || task->second.state == DailyState::Finished) {
        prompt(text("TASK_RWYWC"));
    } else if (task->second.stars >= kMostTaskStars) {
        prompt(text("TASK_MXTS"));
    } else {
        _finishOrRefresh(TaskQuestion::FullStars, taskId);
    }
}

void CTaskTableview::_previewAward(int taskId) {
    addChild(createNode<CTaskPeepAward>(m_tab, taskId), 10);
}

}  // namespace tavik
