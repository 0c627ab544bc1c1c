#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ActionDefinition.h"
#include "engine/Node.h"

namespace tavik {

// Something that a node has going: an action, its per-frame update or a timer.
class Task {
public:
    // The order in which they run within a frame.
    enum class Kind { Action, Update, Timer };
    enum class State { Going, Stopped, CleanedUp };

    Task(Kind kind, Node& node) : m_kind(kind), m_node(node) {}
    virtual ~Task() = default;

    Kind kind() const { return m_kind; }
    State state() const { return m_state; }
    bool going() const { return m_state == State::Going; }
    // Leaves the node at once. The scheduler keeps the task, and what it captured, until the end of its next round.
    void stop(State how = State::Stopped);
    // Valid while the task is going, and throughout `advance`.
    Node& node() const { return m_node; }

    virtual void advance(float seconds) = 0;

private:
    Kind m_kind;
    State m_state = State::Going;
    Node& m_node;
};

class ActionTask final : public Task {
public:
    ActionTask(Node& node, const Action& action) : Task(Kind::Action, node), m_action(action) {}
    void advance(float seconds) override;

private:
    Action m_action;
    std::unique_ptr<ActionRun> m_run;
};

class UpdateTask final : public Task {
public:
    explicit UpdateTask(Node& node) : Task(Kind::Update, node) {}
    void advance(float seconds) override;
};

class TimerTask final : public Task {
public:
    TimerTask(Node& node, TimerMethod method, float interval, TimerOptions options)
        : Task(Kind::Timer, node), m_method(method), m_interval(interval), m_options(options) {}

    TimerMethod method() const { return m_method; }
    void setInterval(float interval) { m_interval = interval; }
    void advance(float seconds) override;

private:
    TimerMethod m_method;
    float m_interval;
    TimerOptions m_options;
    float m_elapsed = 0;
};

class Scheduler {
public:
    void add(std::shared_ptr<Task> task) { m_tasks.push_back(std::move(task)); }
    // Tasks added meanwhile wait for the next call.
    void advance(float seconds);

private:
    std::vector<std::shared_ptr<Task>> m_tasks;
};

Scheduler& scheduler();

}  // namespace tavik
