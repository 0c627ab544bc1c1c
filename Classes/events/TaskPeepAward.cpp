/*
 * Shows one task's progress and rewards in a modal panel. The constructor looks the task up in the
 * scene's data under the given tab and keeps a copy, so the panel does not depend on the map
 * afterwards. init stops if nothing was found; otherwise loadBaseUi opens the panel and fills it.
 */
#include "events/TaskPeepAward.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -1;

}  // namespace

std::string progressText(const TaskRecord& task) {
    // Tested first, so that 1 of 1 reads as finished; 0 of 1 gets the other fixed wording, and 3
    // of 5 is printed as 3/5.
    if (task.progress == task.target) {
        return text("TASK_YI") + text("SS_WANCHENG");
    }
    return task.target == 1 ? text("TASK_WEI") + text("SS_WANCHENG") : strFormat("%d/%d", task.progress, task.target);
}

// Draws the full row whatever the count: with 2 lit, stars 0 and 1 use the first picture and the
// rest the second.
void addTaskStars(Node* parent, int lit, Point first, float pitch) {
    for (int star = 0; star < kMostTaskStars; ++star) {
        place(parent, sprite(star < lit ? "tollgate/star2.png" : "tollgate/star1.png"), first + Point{pitch * star, 0},
              {.scale = 0.5f});
    }
}

CTaskPeepAward::CTaskPeepAward(TaskTab tab, int taskId) {
    CTaskAllData* data = scene().getTaskAllData();
    if (data && tab == TaskTab::Main && data->getMainTaskMap().contains(taskId)) {
        m_task = data->getMainTaskMap().at(taskId);
    } else if (data && tab == TaskTab::Daily && data->getEveryDataMaskMap().contains(taskId)) {
        const EVERYMASK& daily = data->getEveryDataMaskMap().at(taskId);
        // Copies only the TaskRecord part of the daily task, so the stars are kept beside it.
        m_task = daily;
        m_stars = daily.stars;
    }
}

bool CTaskPeepAward::init() {
    if (!m_task) {
        return false;
    }
    Layer::init();
    loadBaseUi(*m_task);
    // Comes after loadBaseUi, because the stars go into the panel opened there.
    if (m_stars) {
        addTaskStars(frame(), *m_stars, {390, 500}, 48);
    }
    return true;
}

void CTaskPeepAward::loadBaseUi(const TaskRecord& task) {
    Node* panel = openModal(sprite("ui/choujiangbg.png"), {.priority = kPriority});
    place(panel, nineSlice("ui/promptBoxBg1.png", {500, 460}), {297.5, 302.5});
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kPriority - 1}), {560, 560});
    place(panel, getLabel(task.title, 22, kYellow, {315, 35}, Align::Left), {243, 490});
    place(panel, getLabel(text("TASK_JD") + ":", 22, kWhite, {100, 35}, Align::Left), {135, 440});
    // Repeats the conditions under which progressText answers in words, so the two have to change
    // together. The words are green, also for 0 of 1, and a count such as 3/5 is white.
    const bool inWords = task.progress == task.target || task.target == 1;
    place(panel, getLabel(progressText(task), 24, inWords ? kGreen : kWhite, {300, 35}, Align::Left), {300, 440});
    if (Node* line = place(panel, sprite("ui/line.png"), {295, 385})) {
        line->setScaleX(2.1f);
    }
    place(panel, getLabel(text("Q_REWARD") + text("Q_PIN") + ":", 22, kWhite, {100, 35}, Align::Left), {135, 320});
    addReward(0, "P_TONGQIAN", "ui/coin.png", task.coins);
    addReward(1, "P_EXP", "ui/pic_JY.png", task.exp);
    addReward(2, "P_PRESTIGE", "ui/honor1.png", task.prestige);
}

void CTaskPeepAward::addReward(int column, std::string_view nameKey, std::string_view icon, std::uint32_t amount) {
    const int x = 143 + 155 * column;
    place(frame(), getLabel(text(nameKey), 22, kCream, {212, 35}), {x, 275});
    place(frame(), getShop(kQualityWhite, icon), {x, 215});
    place(frame(), getLabel(std::to_string(amount), 22, kCream, {212, 35}), {x, 140});
}

}  // namespace tavik
