/*
 * Keeps the tree of nodes, with its transforms, drawing order, stage state and running tasks. A
 * parent owns its children through references, while a child's link to its parent is a plain
 * pointer that is cleared when they part. The child list stays sorted by z, which visit relies on.
 * Entering and leaving the stage pass down the tree, and callbacks may change the tree meanwhile,
 * so those loops run over copies and check each child again. Tasks are shared with the scheduler
 * and end through stop or cleanup.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scheduler.h"
#include "engine/Canvas.h"

namespace tavik {
namespace {

using Tasks = std::vector<std::shared_ptr<Task>>;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

void stopAll(const Tasks& tasks, Task::Kind kind) {
    // The copy is needed because stopping a task may take it out of the node's own list.
    for (const auto& task : Tasks(tasks)) {
        if (task->kind() == kind) {
            task->stop();
        }
    }
}

int countOf(const Tasks& tasks, Task::Kind kind) {
    return static_cast<int>(std::ranges::count_if(tasks, [kind](const auto& task) { return task->kind() == kind; }));
}

}  // namespace

void TimerMethod::operator()(Node& node, float seconds) const {
    m_timed ? (node.*m_timed)(seconds) : (node.*m_plain)();
}

Node::Node() = default;

Node::~Node() {
    // The loop ends because a stopped task leaves m_tasks, which is what forget is for.
    while (!m_tasks.empty()) {
        m_tasks.back()->stop();
    }
    // A child that someone else still holds outlives this node and must not keep a pointer to it.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
    }
    // One at a time, since a child's destructor may still call back into this node.
    while (!m_children.empty()) {
        takeChild(m_children.back());
    }
}

void Node::addChild(Node* child) {
    if (!child) {
        return;
    }
    // Leaving the old parent could otherwise drop the last reference. The child's tasks go on,
    // since no cleanup is asked for.
    const Ref<Node> hold = child;
    child->removeFromParent(false);
    insertByZ(child);
    // Under a parent that is off stage, the child enters later, together with the parent.
    if (m_onStage) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, Code z) {
    if (child) {
        child->setZOrder(z);
        addChild(child);
    }
}

void Node::addChild(Node* child, Code z, Code tag) {
    if (child) {
        child->setTag(tag);
        addChild(child, z);
    }
}

void Node::insertByZ(Ref<Node> child) {
    child->m_parent = this;
    // A newcomer goes behind its equals in the list and so is drawn over them: adding z 0 to 0, 0,
    // 5 puts it third.
    const auto behind = std::ranges::upper_bound(m_children, child->m_z, {}, [](const Node* n) { return n->m_z; });
    m_children.insert(behind, std::move(child));
}

// The child must be in the list, as the search result is used unchecked. The returned reference
// keeps the child alive after it has left.
Ref<Node> Node::takeChild(Node* child) {
    const auto found = std::ranges::find(m_children, child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*found);
    m_children.erase(found);
    taken->m_parent = nullptr;
    return taken;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) {
        return;
    }
    // The callbacks below may drop the last outside reference to this node or to the child.
    const Ref<Node> self = this;
    const Ref<Node> hold = child;
    if (child->m_onStage) {
        // Cleared first, so that an exit callback which removes its own node does not run twice.
        child->m_onStage = false;
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // An exit callback may already have removed the child or given it to another parent.
    if (child->m_parent == this) {
        takeChild(child);
    }
}

void Node::removeChildByTag(Code tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    const Ref<Node> self = this;
    for (auto children = m_children; Ref<Node> & child : children) {
        removeChild(child, cleanup);
        // Releases each child right after its removal instead of holding them all until the loop
        // ends.
        child = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, Code z) {
    if (child && child->m_parent == this) {
        child->m_z = z.value;
        // The child goes last among its new equals, even if its z is unchanged, and neither leaves
        // nor enters the stage.
        insertByZ(takeChild(child));
    }
}

void Node::setZOrder(Code z) {
    m_z = z.value;
    if (m_parent) {
        m_parent->reorderChild(this, z);
    }
}

Node* Node::getChildByTag(Code tag) const {
    const auto found = std::ranges::find(m_children, tag.value, [](const Node* child) { return child->m_tag; });
    // kNoTag finds nothing, though untagged children carry it. Among children with the same tag,
    // the first in drawing order wins.
    return found == m_children.end() || tag.value == kNoTag ? nullptr : found->get();
}

void Node::setOrbitAngle(float degrees) {
    // Only the width is squashed: 60 degrees halves it, 90 hides the node and 180 mirrors it.
    m_orbitSquash = std::cos(degrees * kRadiansPerDegree);
}

Transform Node::toParent() const {
    const float cosine = m_rotation == 0 ? 1 : std::cos(m_rotation * kRadiansPerDegree);
    const float sine = m_rotation == 0 ? 0 : std::sin(m_rotation * kRadiansPerDegree);
    // Positive angles turn clockwise, as y grows upwards.
    Transform map{Point(cosine, -sine) * (m_scale.x * m_orbitSquash), Point(sine, cosine) * m_scale.y, {}};
    const Point pivot = getAnchorInPoints();
    // The offset is still zero when apply runs, so the result puts the pivot in its place. With
    // pivot 50, scale 2 and position 10, placing by corner gives 10 + 50 - 100 = -40 and the pivot
    // lands on 60; otherwise it is -90 and the pivot lands on 10.
    map.offset = m_position + (m_byCorner ? pivot : Point()) - map.apply(pivot);
    return map;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, 255);
}

void Node::onEnter() {
    // Set before the loop, so a child added by a callback enters through addChild, and the test
    // below then skips it.
    m_onStage = true;
    for (const auto children = m_children; Node * child : children) {
        // A callback may also take this node off the stage, and then the remaining children must
        // not enter.
        if (m_onStage && child->m_parent == this && !child->m_onStage) {
            child->onEnter();
        }
    }
}

// Tasks are not stopped here; that is left to cleanup, so a node can leave the stage and come back
// with them.
void Node::onExit() {
    m_onStage = false;
    for (const auto children = m_children; Node * child : children) {
        if (child->m_parent == this && child->m_onStage) {
            child->m_onStage = false;
            child->onExit();
        }
    }
}

void Node::cleanup() {
    while (!m_tasks.empty()) {
        // The separate state lets a task tell a cleanup from an ordinary stop.
        m_tasks.back()->stop(Task::State::CleanedUp);
    }
    for (Node* child : m_children) {
        child->cleanup();
    }
}

void Node::start(std::shared_ptr<Task> task) {
    m_tasks.push_back(task);
    scheduler().add(std::move(task));
}

void Node::forget(const Task& task) {
    std::erase_if(m_tasks, [&](const auto& own) { return own.get() == &task; });
}

void Node::run(const Action& action) {
    start(std::make_shared<ActionTask>(*this, action));
}

// The wait runs as an action of this node, so cleanup also drops a call that is still pending.
void Node::after(float seconds, std::function<void()> function) {
    run(sequence(delay(seconds), call(std::move(function))));
}

void Node::stopAllActions() {
    stopAll(m_tasks, Task::Kind::Action);
}

Task* Node::findTimer(TimerMethod method) const {
    for (const auto& task : m_tasks) {
        // The kind is tested first because the cast itself checks nothing.
        if (task->kind() == Task::Kind::Timer && static_cast<TimerTask&>(*task).method() == method) {
            return task.get();
        }
    }
    return nullptr;
}

void Node::schedule(TimerMethod method, float interval, TimerOptions options) {
    // A method has at most one timer on a node. Scheduling it again changes only the interval, and
    // the new options are ignored.
    if (Task* armed = findTimer(method)) {
        return static_cast<TimerTask*>(armed)->setInterval(interval);
    }
    start(std::make_shared<TimerTask>(*this, method, interval, options));
}

void Node::scheduleOnce(TimerMethod method, float delay) {
    // A second call while the first is pending does not restart the delay.
    schedule(method, 0, {.repeat = 0, .delay = delay});
}

void Node::unschedule(TimerMethod method) {
    if (Task* armed = findTimer(method)) {
        armed->stop();
    }
}

bool Node::isScheduled(TimerMethod method) const {
    return findTimer(method) != nullptr;
}

void Node::scheduleUpdate() {
    // Asking twice still gives one update per node.
    if (countOf(m_tasks, Task::Kind::Update) == 0) {
        start(std::make_shared<UpdateTask>(*this));
    }
}

void Node::unscheduleUpdate() {
    stopAll(m_tasks, Task::Kind::Update);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    stopAll(m_tasks, Task::Kind::Timer);
}

// Children with negative z are drawn first, then the node itself, then the rest, so z -1 lies
// behind its parent's picture. A hidden node hides its whole branch.
void Node::visit(Canvas& canvas) {
    if (!m_visible) {
        return;
    }
    const Transform outerTransform = canvas.transform;
    const Rect outerClip = canvas.clip;
    canvas.transform = outerTransform * toParent();
    if (m_clip) {
        // The clip is always an upright rectangle, so under rotation it widens to the bounds of
        // the turned area.
        canvas.clip = outerClip.intersection(canvas.transform.bounds(*m_clip));
    }
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) {
        (*child)->visit(canvas);
    }
    draw(canvas);
    for (; child != m_children.end(); ++child) {
        (*child)->visit(canvas);
    }
    // Restored for the siblings drawn next, which start from the same outer state.
    canvas.transform = outerTransform;
    canvas.clip = outerClip;
}

// Holds the node and all its ancestors, so a callback may remove any of them and they still exist
// when it returns. Null holds nothing.
HoldAncestry::HoldAncestry(Node* node) {
    for (; node; node = node->getParent()) {
        m_nodes.emplace_back(node);
    }
}

HoldAncestry::HoldAncestry(HoldAncestry&&) noexcept = default;
HoldAncestry::~HoldAncestry() = default;

// Options left out keep the child's own values. Without a parent the child is only configured, and
// a null child is ignored.
void placeNode(Node* parent, Node* child, Point position, const Placement& placement) {
    if (!child) {
        return;
    }
    child->setPosition(position);
    child->setAnchor(placement.anchor.value_or(child->getAnchor()));
    child->setRotation(placement.rotation.value_or(child->getRotation()));
    child->setVisible(placement.visible.value_or(child->isVisible()));
    child->setTag(placement.tag.value_or(child->getTag()));
    if (placement.scale) {
        child->setScale(*placement.scale);
    }
    if (placement.opacity) {
        child->setOpacity(*placement.opacity);
    }
    // Added last, so that the child's enter callback already sees its final placement.
    if (parent) {
        parent->addChild(child, placement.z.value_or(child->getZOrder()));
    }
}

void animate(Node* node, const Action& action) {
    if (node) {
        node->run(action);
    }
}

void setShown(Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void removeNode(Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

// Null counts as empty, which lets a menu item be built around a missing picture.
Size sizeOf(const Node* node) {
    return node ? node->getContentSize() : Size();
}

}  // namespace tavik
