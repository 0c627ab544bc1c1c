#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace tavik {

class ActionDefinition;
class Node;
struct SpriteFrame;

// A description of a change over time. It is a value: one action can be run on many nodes, any number of times.
// It reads its start values from the node when its turn comes. The default action does nothing and takes no time.
class Action {
public:
    Action();
    explicit Action(std::shared_ptr<const ActionDefinition> definition);
    Action(const Action&);
    Action& operator=(const Action&);
    ~Action();

    float duration() const;
    // Undoes a "by" action, a fade in or out, show or hide, or a group of those. Any other action is its own reverse.
    Action reverse() const;
    const ActionDefinition& definition() const { return *m_definition; }

private:
    std::shared_ptr<const ActionDefinition> m_definition;
};

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
// Clockwise degrees; `rotateTo` takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Colour colour);
Action progressTo(float seconds, float percent);
// Absolute points; the node jumps to the first and passes through them all.
Action catmullRom(float seconds, std::vector<Point> points);
// A turn about the vertical axis through the anchor.
Action orbit(float seconds, float startDegrees, float deltaDegrees);
// Shows each frame on a sprite in turn. Null frames are skipped.
Action playFrames(std::vector<std::shared_ptr<const SpriteFrame>> frames, float secondsPerFrame, unsigned loops = 1);
Action delay(float seconds);

// Steps that take no time.
Action placeAt(Point position);
Action showSelf();
Action hideSelf();
Action removeSelf();
Action call(std::function<void()> function);
// The function is given the node that runs the action.
Action callWithNode(std::function<void(Node*)> function);

Action sequence(const std::vector<Action>& steps);
Action spawn(const std::vector<Action>& members);
Action repeat(const Action& action, unsigned times);
Action repeatForever(const Action& action);

Action sequenceOf(std::initializer_list<Action> steps);
Action spawnOf(std::initializer_list<Action> members);

template <class... Rest>
Action sequence(const Action& first, const Rest&... rest) {
    return sequenceOf({first, rest...});
}

template <class... Rest>
Action spawn(const Action& first, const Rest&... rest) {
    return spawnOf({first, rest...});
}

}  // namespace tavik
