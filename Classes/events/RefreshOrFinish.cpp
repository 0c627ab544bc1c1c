/*
 * Fills a small confirmation box for one of four changes to the daily tasks and sends the matching
 * request once the player agrees. loadUi stores the question, the task and, by way of charge, the
 * price. determine works from these members alone, so loadUi has to run before it.
 */
#include "events/RefreshOrFinish.h"

#include "core/Ui.h"
#include "data/TaskAllData.h"
#include "data/User.h"
#include "net/Request.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;

// Refresh has a request of its own and is not passed here by determine; it would come out as
// GiveUp.
DailyChange changeFor(TaskQuestion question) {
    return question == TaskQuestion::FinishNow   ? DailyChange::FinishNow
           : question == TaskQuestion::FullStars ? DailyChange::FullStars
                                                 : DailyChange::GiveUp;
}

}  // namespace

void CRefreshOrFinish::loadUi(TaskQuestion question, const EVERYMASKOTHERE& header, int taskId) {
    m_question = question;
    m_taskId = taskId;
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    place(frame(), nineSlice("ui/promptBoxBg1.png", {415, 210}), {0, 35});
    confirmButton()->setLook(kGreenButton);

    switch (question) {
        case TaskQuestion::Refresh:
            // With 3 free refreshes and 2 used, this one is still free: the early return skips
            // charge, so m_cost stays 0.
            if (header.freeRefreshesUsed < header.freeRefreshes) {
                return addMessage(text("TASK_MFSX"), {60, 20});
            }
            return charge(header.refreshCost, format("TASK_MS1", header.refreshCost, header.refreshCost),
                          text("J_SHUAXIN"), {-75, 47});
        case TaskQuestion::FinishNow:
            return charge(header.finishCost, format("TASK_MS2", header.finishCost, "\n"),
                          text("TASK_LJ") + text("SS_WANCHENG"), {164, 47});
        case TaskQuestion::FullStars:
            return charge(header.fullStarCost, format("TASK_MS3", header.fullStarCost, header.fullStarCost),
                          text("P_MANXING"), {-75, 47});
        case TaskQuestion::GiveUp:
            confirmButton()->setCaption(text("P_FANGQ"), 30);
            return addMessage(text("TASK_FQRW"), {60, 30}, 25, kCream);
    }
}

void CRefreshOrFinish::addMessage(const std::string& message, Point at, float size, Colour colour) {
    place(frame(), getLabel(message, size, colour, {365, 55}, Align::Left), at);
}

// Keeps the price for determine, so that the amount taken is the one quoted when the box was
// filled.
void CRefreshOrFinish::charge(int cost, const std::string& message, const std::string& caption, Point gemAt) {
    m_cost = cost;
    addMessage(message, {0, 30});
    confirmButton()->setCaption(caption, 30);
    place(frame(), sprite("ui/xianshi.png"), gemAt);
}

void CRefreshOrFinish::determine() {
    const auto cost = static_cast<std::uint32_t>(m_cost);
    // Without enough premium currency nothing is sent and the box stays open, since clearLayer is
    // not reached.
    if (player().premium < cost) {
        return prompt(text("J_XSBZQXZQT"));
    }
    if (m_question == TaskQuestion::Refresh) {
        request(Request::RefreshDailyTasks).sendAndWait();
    } else {
        request(Request::ChangeTask).u16(m_taskId).u8(changeFor(m_question)).sendAndWait();
    }
    // The check above made sure the balance covers this: 20 held against a cost of 20 leaves 0.
    player().premium -= cost;
    clearLayer();
}

}  // namespace tavik
