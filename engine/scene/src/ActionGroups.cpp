// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "Scheduler.h"

namespace tavik {
namespace {

using Actions = std::vector<Action>;

// A number of rounds that is never counted down, so repeat with this very number is endless too.
constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

// Flips the order as well as each action: A then B becomes the reverse of B, then the reverse of
// A.
Actions reversed(const Actions& actions) {
    Actions result;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        result.push_back(action->reverse());
    }
    return result;
}

// Steps one after another, for a number of rounds.
class Sequence final : public ActionDefinition {
public:
    // The base is initialised first, so the total is taken before the steps are moved away.
    Sequence(Actions steps, unsigned rounds)
        : ActionDefinition(total(steps) * static_cast<float>(rounds)), m_steps(std::move(steps)), m_rounds(rounds) {}

    // The node is not needed yet: each step is started when its turn comes and so sees what the
    // earlier ones did.
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
    std::optional<Action> reverse() const override {
        return Action(std::make_shared<Sequence>(reversed(m_steps), m_rounds));
    }

private:
    class Run final : public ActionRun {
    public:
        explicit Run(const Sequence& sequence) : m_sequence(sequence), m_roundsLeft(sequence.m_rounds) {}

        // Runs as many rounds as the time allows. An endless round of 0.1 s in a frame of 0.25 s
        // runs twice, leaving 0.15 s and then 0.05 s, and the third is left under way. With 0
        // rounds, all the time is handed back at once.
        std::optional<float> advance(const Task& task, float seconds) override {
            const bool endless = m_roundsLeft == kForever;
            while (m_roundsLeft > 0) {
                const auto left = advanceRound(task, seconds);
                if (!left) {
                    return {};
                }
                // Endless runs subtract nothing, so their count keeps its special value.
                m_roundsLeft -= endless ? 0 : 1;
                // An endless round that takes no time gets one turn a frame.
                if (m_roundsLeft > 0 && (!task.going() || (endless && *left >= seconds))) {
                    return {};
                }
                seconds = *left;
            }
            return seconds;
        }

    private:
        // Goes on from the step where the last frame stopped, and gives the time left once the
        // round is complete.
        std::optional<float> advanceRound(const Task& task, float seconds) {
            for (; m_index < m_sequence.m_steps.size(); ++m_index) {
                const Action& step = m_sequence.m_steps[m_index];
                // The instant steps right behind the removal of the sequence's own node still run.
                if (!task.going() && (task.state() != Task::State::CleanedUp || step.duration() > 0)) {
                    return {};
                }
                if (!m_current) {
                    m_current = step.definition().start(task.node());
                }
                const auto left = m_current->advance(task, seconds);
                if (!left) {
                    return {};
                }
                // What one step leaves goes to the next within the same frame, so no time is lost
                // between them: after a step of 0.1 s, a frame of 0.25 s gives the next one 0.15
                // s.
                seconds = *left;
                m_current.reset();
            }
            // Ready for another round, which starts each step afresh.
            m_index = 0;
            return seconds;
        }

        const Sequence& m_sequence;
        unsigned m_roundsLeft;
        std::size_t m_index = 0;
        std::unique_ptr<ActionRun> m_current;
    };

    static float total(const Actions& steps) {
        float seconds = 0;
        for (const Action& step : steps) {
            seconds += step.duration();
        }
        return seconds;
    }

    Actions m_steps;
    unsigned m_rounds;
};

// Runs its members side by side and finishes when the last of them does.
class Spawn final : public ActionDefinition {
public:
    explicit Spawn(Actions members) : ActionDefinition(longest(members)), m_members(std::move(members)) {}

    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(m_members, node); }
    std::optional<Action> reverse() const override { return spawn(reversed(m_members)); }

private:
    class Run final : public ActionRun {
    public:
        Run(const Actions& members, Node& node) {
            for (const Action& member : members) {
                // All members start before any advances, so they read the same state of the node,
                // unlike the steps of a sequence.
                m_runs.push_back(member.definition().start(node));
            }
        }

        std::optional<float> advance(const Task& task, float seconds) override {
            float leftOver = seconds;
            for (auto& run : m_runs) {
                if (const auto left = run->advance(task, seconds)) {
                    // The smallest rest belongs to the member that finished last: 0.1 s and 0.2 s
                    // in a frame of 0.25 s leave 0.15 s and 0.05 s, and 0.05 s is passed on.
                    leftOver = std::min(leftOver, *left);
                    run.reset();
                }
                if (!task.going()) {
                    // A member may have stopped the task; those behind it then get no turn.
                    break;
                }
            }
            // Finished runs are only nulled in the loop, because erasing there would upset the
            // iteration.
            std::erase(m_runs, nullptr);
            return m_runs.empty() ? std::optional(leftOver) : std::nullopt;
        }

    private:
        std::vector<std::unique_ptr<ActionRun>> m_runs;
    };

    static float longest(const Actions& members) {
        float seconds = 0;
        for (const Action& member : members) {
            seconds = std::max(seconds, member.duration());
        }
        return seconds;
    }

    Actions m_members;
};

}  // namespace

Action sequence(const Actions& steps) {
    return Action(std::make_shared<Sequence>(steps, 1));
}

Action sequenceOf(std::initializer_list<Action> steps) {
    return sequence(Actions(steps));
}

Action spawn(const Actions& members) {
    return Action(std::make_shared<Spawn>(members));
}

Action spawnOf(std::initializer_list<Action> members) {
    return spawn(Actions(members));
}

// A sequence of one step. The action starts anew each round, so moveBy repeated three times covers
// three times the distance.
Action repeat(const Action& action, unsigned times) {
    return Action(std::make_shared<Sequence>(Actions{action}, times));
}

// Never finishes, so a step placed behind it in a sequence is not reached, and a spawn that
// contains it does not end either.
Action repeatForever(const Action& action) {
    return repeat(action, kForever);
}

}  // namespace tavik
