/*
 * Advances what nodes have going: in each round first the actions, then the per-frame updates,
 * then the timers. A task runs only while it is going and its node is on stage. Stopped tasks stay
 * in the list until the sweep that ends the round.
 */
#include "Scheduler.h"

#include <utility>

#include "engine/Lasting.h"

namespace tavik {

void Task::stop(State how) {
    if (going()) {
        m_state = how;
        m_node.forget(*this);
    }
}

void ActionTask::advance(float seconds) {
    if (!m_run) {
        m_run = m_action.definition().start(node());
    }
    if (m_run->advance(*this, seconds)) {
        stop();
    }
}

void UpdateTask::advance(float seconds) {
    const HoldAncestry hold(&node());
    node().update(seconds);
}

void TimerTask::advance(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed + kTimeTolerance < m_options.delay.value_or(m_interval)) {
        return;
    }
    m_options.delay.reset();
    // Stopping before the last call lets that call arm the timer anew.
    if (m_options.repeat == 0) {
        stop();
    } else if (m_options.repeat > 0) {
        // `repeat` counts the calls after the first: 2 gives three calls in all, and a negative
        // value never runs out.
        --m_options.repeat;
    }
    const HoldAncestry hold(&node());
    m_method(node(), std::exchange(m_elapsed, 0.0f));
}

void Scheduler::advance(float seconds) {
    const std::size_t due = m_tasks.size();
    for (const auto kind : {Task::Kind::Action, Task::Kind::Update, Task::Kind::Timer}) {
        // Goes by index because a task may add others and make the list reallocate; the `Task`
        // objects themselves do not move.
        for (std::size_t i = 0; i < due; ++i) {
            Task& task = *m_tasks[i];
            if (task.kind() == kind && task.going() && task.node().isOnStage()) {
                const Ref<Node> hold = &task.node();
                task.advance(seconds);
            }
        }
    }
    // Dropping a task can free a captured node whose destructor adds tasks, so the list is settled first.
    auto all = std::exchange(m_tasks, {});
    m_tasks.reserve(all.size());
    for (auto& task : all) {
        if (task->going()) {
            m_tasks.push_back(std::move(task));
        }
    }
}

Scheduler& scheduler() {
    return lasting<Scheduler>();
}

}  // namespace tavik
