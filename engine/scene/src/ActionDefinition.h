#pragma once

#include <memory>
#include <optional>

#include "engine/Action.h"

namespace tavik {

class Task;

// Absorbs the rounding of summed frame times, so that twelve frames of 0.025 s make 0.3 s.
inline constexpr float kTimeTolerance = 1e-4f;

// The progress of one action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    // The seconds left over once the action has finished; nothing while it goes on.
    virtual std::optional<float> advance(const Task& task, float seconds) = 0;
};

class ActionDefinition {
public:
    explicit ActionDefinition(float duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~ActionDefinition() = default;

    float duration() const { return m_duration; }
    // The run may refer to the definition.
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;
    virtual std::optional<Action> reverse() const { return {}; }

private:
    float m_duration;
};

}  // namespace tavik
