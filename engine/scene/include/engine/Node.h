#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace tavik {

class Canvas;
class Node;
class Task;

struct Touch {
    Point location;  // in world (design) points
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

// A member function of a node, `void f(float seconds)` or `void f()`, as the callback and the key of a timer.
class TimerMethod {
public:
    template <class T>
    TimerMethod(void (T::*method)(float)) : m_timed(static_cast<void (Node::*)(float)>(method)) {}
    template <class T>
    TimerMethod(void (T::*method)()) : m_plain(static_cast<void (Node::*)()>(method)) {}

    void operator()(Node& node, float seconds) const;
    bool operator==(const TimerMethod&) const = default;

private:
    void (Node::*m_timed)(float) = nullptr;
    void (Node::*m_plain)() = nullptr;
};

struct TimerOptions {
    static constexpr int kForever = -1;

    int repeat = kForever;       // n gives n + 1 calls
    std::optional<float> delay;  // before the first call; one interval when not given
};

inline constexpr int kNoTag = -1;

// A point of the scene graph. A parent holds one reference on each child.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // The second phase of construction, which builds what the node shows.
    virtual bool init() { return true; }

    // Tree. Null children are ignored; a child that has a parent moves. Without a z or tag the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, Code z);
    void addChild(Node* child, Code z, Code tag);
    // With clean-up, the actions and timers of the whole subtree stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Code tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, Code z);
    Node* getParent() const { return m_parent; }
    // In drawing order. Copy it before a loop that adds or removes.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(Code tag) const;
    // Null as well when the child is no T.
    template <class T>
    T* getChildByTag(Code tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    int getTag() const { return m_tag; }
    void setTag(Code tag) { m_tag = tag.value; }
    int getZOrder() const { return m_z; }
    void setZOrder(Code z);

    // Geometry. Children count from the lower-left corner of their parent's content.
    Point getPosition() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    Point getAnchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    Point getAnchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    // Layers are positioned by their lower-left corner; their anchor is only what they scale and turn about.
    void setPositionedByCorner(bool byCorner) { m_byCorner = byCorner; }
    Size getContentSize() const { return m_size; }
    void setContentSize(Size size) { m_size = size; }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    float getRotation() const { return m_rotation; }
    void setRotation(float clockwiseDegrees) { m_rotation = clockwiseDegrees; }
    void setOrbitAngle(float degrees);

    Transform toParent() const;
    Transform toWorld() const;
    Point convertToWorld(Point local) const { return toWorld().apply(local); }
    Point convertToLocal(Point world) const { return toWorld().inverse().apply(world); }
    // The content's box in the parent's coordinates, and in the world's.
    Rect boundingBox() const { return toParent().bounds({{}, m_size}); }
    Rect worldBox() const { return toWorld().bounds({{}, m_size}); }
    bool containsWorldPoint(Point world) const { return Rect({}, m_size).contains(convertToLocal(world)); }

    // Looks. Visibility passes to children; opacity and colour do not.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The node and all its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    Colour getColour() const { return m_colour; }
    void setColour(Colour colour) { m_colour = colour; }
    // Cuts the node and its children off at a rectangle in its own coordinates.
    void setClip(std::optional<Rect> clip) { m_clip = clip; }
    const std::optional<Rect>& getClip() const { return m_clip; }

    // Stage. Overrides call these.
    virtual void onEnter();
    virtual void onExit();
    bool isOnStage() const { return m_onStage; }
    // Stops the actions and timers of the subtree.
    void cleanup();

    // Actions and timers wait while the node is off stage.
    void run(const Action& action);
    // Calls the function once, later. `stopAllActions` cancels it.
    void after(float seconds, std::function<void()> function);
    void stopAllActions();
    // An interval of 0 fires every frame. Arming an armed timer changes its interval and keeps its elapsed time.
    void schedule(TimerMethod method, float interval = 0, TimerOptions options = {});
    void scheduleOnce(TimerMethod method, float delay);
    void unschedule(TimerMethod method);
    bool isScheduled(TimerMethod method) const;
    void scheduleUpdate();
    void unscheduleUpdate();
    // The per-frame update too.
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    // Called once the node is registered with the touch dispatcher. "Began" says whether it claims the touch.
    virtual bool ccTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}

    // Adds the node and its children to the frame being built.
    virtual void visit(Canvas& canvas);
    // Adds the node's own quads.
    virtual void draw(Canvas& /*canvas*/) {}
    // The picture or text shown, for tools.
    virtual std::string describe() const { return {}; }

private:
    friend class Task;

    void insertByZ(Ref<Node> child);
    Ref<Node> takeChild(Node* child);
    void start(std::shared_ptr<Task> task);
    void forget(const Task& task);
    Task* findTimer(TimerMethod method) const;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<std::shared_ptr<Task>> m_tasks;
    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_size;
    std::optional<Rect> m_clip;
    float m_rotation = 0;
    float m_orbitSquash = 1;
    int m_z = 0;
    int m_tag = kNoTag;
    int m_opacity = 255;
    Colour m_colour;
    bool m_visible = true;
    bool m_byCorner = false;
    bool m_onStage = false;
};

// Keeps a node and its ancestors alive, for a callback that may remove them and then go on.
class HoldAncestry {
public:
    explicit HoldAncestry(Node* node);
    HoldAncestry(HoldAncestry&&) noexcept;
    ~HoldAncestry();

private:
    std::vector<Ref<Node>> m_nodes;
};

// What is not given stays as the node has it.
struct Placement {
    std::optional<Code> z;
    std::optional<Code> tag;
    std::optional<Point> anchor;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<int> opacity;
    std::optional<bool> visible;
};

void placeNode(Node* parent, Node* child, Point position, const Placement& placement);

// Adds a child at a position and gives it back. Either node may be null, as a missing picture is.
template <class T>
T* place(Node* parent, T* child, Point position = {}, const Placement& placement = {}) {
    placeNode(parent, child, position, placement);
    return child;
}

// Null-safe forms of the commonest calls on a picture that may be missing.
void animate(Node* node, const Action& action);
void setShown(Node* node, bool visible);
void removeNode(Node* node);
Size sizeOf(const Node* node);

namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kCentre{0.5, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5, 1};
inline constexpr Point kTopRight{1, 1};
}  // namespace anchor

}  // namespace tavik
