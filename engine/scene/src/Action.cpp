// The actions that change one property of a node, and the instant steps.
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "ActionDefinition.h"
#include "engine/Sprite.h"

namespace tavik {
namespace {

// Sets the node to how it is a fraction (0 to 1) of the way through.
using Setter = std::function<void(float)>;

// Counts the time of one tween on one node and hands the setter the fraction reached. The start
// values live in the setter, so the run knows nothing of the property it changes.
class TweenRun final : public ActionRun {
public:
    TweenRun(float duration, Setter setter) : m_duration(duration), m_setter(std::move(setter)) {}

    std::optional<float> advance(const Task&, float seconds) override {
        m_elapsed += seconds;
        const bool finished = m_elapsed + kTimeTolerance >= m_duration;
        // The last call passes exactly 1, so the node lands on its end value however the frames
        // fell. A duration of 0 counts as finished on the first call and is never divided by.
        m_setter(finished ? 1 : m_elapsed / m_duration);
        // With 0.25 s of 0.3 s gone, a frame of 0.1 s leaves 0.05 s for the next action. The
        // maximum covers a finish within the tolerance, where the elapsed time is still short of
        // the duration.
        return finished ? std::optional(std::max(0.0f, m_elapsed - m_duration)) : std::nullopt;
    }

private:
    float m_duration;
    float m_elapsed = 0;
    Setter m_setter;
};

class Tween final : public ActionDefinition {
public:
    using Starter = std::function<Setter(Node&)>;
    using Reverser = std::function<Action()>;

    Tween(float duration, Starter starter, Reverser reverser)
        : ActionDefinition(duration), m_starter(std::move(starter)), m_reverser(std::move(reverser)) {}

    // The starter runs here, not when the action is built, so start values are read from the node
    // when its turn comes. That lets one action run on several nodes.
    std::unique_ptr<ActionRun> start(Node& node) const override {
        return std::make_unique<TweenRun>(duration(), m_starter(node));
    }
    std::optional<Action> reverse() const override { return m_reverser ? std::optional(m_reverser()) : std::nullopt; }

private:
    // Some setters keep references to what this starter captured, so it must outlive the runs.
    Starter m_starter;
    // Called on demand because showSelf and hideSelf, like fadeIn and fadeOut, name each other;
    // built eagerly, they would recurse without end. Empty when the action has no reverse.
    Reverser m_reverser;
};

Action tween(float seconds, Tween::Starter starter, Tween::Reverser reverser = {}) {
    return Action(std::make_shared<Tween>(seconds, std::move(starter), std::move(reverser)));
}

Action instant(std::function<void(Node*)> step, Tween::Reverser reverser = {}) {
    const auto starter = [step = std::move(step)](Node& node) -> Setter {
        // The reference is to the step inside the starter that the tween has stored, not to the
        // local one, which is gone by then.
        return [&step, &node](float) {
            const HoldAncestry hold(&node);
            step(&node);
        };
    };
    // With no duration, the setter runs once, on the first advance.
    return tween(0, starter, std::move(reverser));
}

Point mix(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Rounds to the nearest step: halfway from 0 to 255 is 127.5 and gives 128. Both ends must lie in
// 0 to 255 for the cast to hold.
std::uint8_t mixByte(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, t)));
}

Setter moving(Node& node, Point to) {
    return [&node, from = node.getPosition(), to](float t) { node.setPosition(mix(from, to, t)); };
}

Setter scaling(Node& node, Point to) {
    return [&node, from = Point(node.getScaleX(), node.getScaleY()), to](float t) {
        const Point scale = mix(from, to, t);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

// Takes the angles as they are, without wrapping at 360; rotateTo chooses a start that makes the
// turn short.
Setter turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Setter fading(Node& node, int from, int to) {
    return [&node, from, to](float t) { node.setOpacity(mixByte(from, to, t)); };
}

// A Catmull-Rom curve through the points, which must not be empty. Each segment gets an equal
// share of the time, whatever its length. With five points, fraction 0.625 lies 2.5 segments
// along: halfway between points 2 and 3, with points 1 and 4 shaping the bend.
Point pointOnPath(const std::vector<Point>& points, float fraction) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = fraction * static_cast<float>(last);
    const int segment = static_cast<int>(along);
    const float t = along - static_cast<float>(segment);
    // Clamping repeats the end points where a neighbour is lacking. It also lets fraction 1, where
    // the segment is the last point itself, read beyond it.
    const auto at = [&](int step) { return points[std::clamp(segment + step, 0, last)]; };
    const Point linear = at(1) - at(-1);
    const Point square = at(-1) * 2 - at(0) * 5 + at(1) * 4 - at(2);
    const Point cubic = (at(0) - at(1)) * 3 + at(2) - at(-1);
    return at(0) + (linear + (square + cubic * t) * t) * (t / 2);
}

}  // namespace

// A delay of 0 keeps the definition non-null, so the other methods need no check.
Action::Action() : Action(delay(0)) {}
Action::Action(std::shared_ptr<const ActionDefinition> definition) : m_definition(std::move(definition)) {}
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

float Action::duration() const {
    return m_definition->duration();
}

Action Action::reverse() const {
    // An action without a reverse stands in for itself, so reversing a moveTo gives the same
    // moveTo.
    return m_definition->reverse().value_or(*this);
}

Action moveTo(float seconds, Point position) {
    return tween(seconds, [=](Node& node) { return moving(node, position); });
}

// The goal is fixed at the start and absolute positions are set from then on. Two of these running
// together on a node therefore do not add up: the later setter in each frame wins.
Action moveBy(float seconds, Point distance) {
    return tween(
        seconds, [=](Node& node) { return moving(node, node.getPosition() + distance); },
        [=] { return moveBy(seconds, -distance); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    const auto starter = [=](Node& node) {
        return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    };
    // The reverse divides where this multiplies, so a factor of 2 is undone by 0.5.
    return tween(seconds, starter, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Shifts the start by whole turns so that the node turns at most 180 degrees and still
        // ends on the given number. From 350 to 10, the remainder of -340 is 20, so it turns from
        // -10 to 10.
        return turning(node, degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(
        seconds, [=](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

// Starts from 0 whatever the node's opacity is; fadeTo is the one that starts from the current
// value.
Action fadeIn(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, 0, 255); }, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, 255, 0); }, [=] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), std::clamp(opacity, 0, 255)); });
}

Action tintTo(float seconds, Colour to) {
    return tween(seconds, [=](Node& node) -> Setter {
        return [&node, from = node.getColour(), to](float t) {
            node.setColour(
                {mixByte(from.red, to.red, t), mixByte(from.green, to.green, t), mixByte(from.blue, to.blue, t)});
        };
    });
}

Action progressTo(float seconds, float percent) {
    return tween(seconds, [=](Node& node) -> Setter {
        // On a node that is not a Progress the action still takes its full time but changes
        // nothing.
        auto* bar = dynamic_cast<Progress*>(&node);
        return [bar, from = bar ? bar->getPercent() : 0, percent](float t) {
            if (bar) {
                bar->setPercent(std::lerp(from, percent, t));
            }
        };
    });
}

Action catmullRom(float seconds, std::vector<Point> points) {
    if (points.empty()) {
        // Keeps the duration, so that a sequence around an empty path stays in time.
        return delay(seconds);
    }
    return tween(seconds, [points = std::move(points)](Node& node) -> Setter {
        return [&node, &points](float t) { node.setPosition(pointOnPath(points, t)); };
    });
}

Action orbit(float seconds, float startDegrees, float deltaDegrees) {
    return tween(seconds, [=](Node& node) -> Setter {
        return [=, &node](float t) { node.setOrbitAngle(startDegrees + deltaDegrees * t); };
    });
}

Action playFrames(std::vector<FramePtr> frames, float secondsPerFrame, unsigned loops) {
    // Null frames go before the steps are counted, so they take up no time.
    std::erase(frames, nullptr);
    const std::size_t steps = frames.size() * loops;
    const auto starter = [frames = std::move(frames), steps](Node& node) -> Setter {
        return [&frames, steps, target = dynamic_cast<Sprite*>(&node)](float t) {
            // No steps means no frames or no loops; the check keeps the subtraction from wrapping
            // and the modulo from dividing by zero.
            if (target && steps > 0) {
                const auto step = static_cast<std::size_t>(t * static_cast<float>(steps));
                // Four frames in two loops make 8 steps: at 0.6 the step is 4, the first frame
                // again. At 1 the step would be 8, and the minimum holds it at 7, the last frame.
                target->setFrame(frames[std::min(step, steps - 1) % frames.size()]);
            }
        };
    };
    return tween(static_cast<float>(steps) * secondsPerFrame, starter);
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) -> Setter { return [](float) {}; });
}

Action placeAt(Point position) {
    return moveTo(0, position);
}

Action showSelf() {
    return instant([](Node* node) { node->setVisible(true); }, hideSelf);
}

Action hideSelf() {
    return instant([](Node* node) { node->setVisible(false); }, showSelf);
}

Action removeSelf() {
    return instant(removeNode);
}

Action call(std::function<void()> function) {
    // An empty function becomes an action that does nothing, since calling it would throw.
    return function ? instant([function = std::move(function)](Node*) { function(); }) : Action();
}

Action callWithNode(std::function<void(Node*)> function) {
    return function ? instant(std::move(function)) : Action();
}

}  // namespace tavik
