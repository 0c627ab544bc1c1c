/*
 * Moves a container inside a clipped view by dragging, inertia and timed glides. A drag shifts the
 * content and keeps its last step as the velocity. Releasing it schedules `coast`, which slows the
 * content and, once it is slow or too far out, hands over to `glide` to bring it back into range.
 * Each move goes through `shiftTo`, which clamps the offset when bouncing is off.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kFriction = 0.95f;  // of the speed, each frame
constexpr float kRestingSpeed = 1;
constexpr float kBounceSeconds = 0.15f;
constexpr float kOvershootShare = 0.2f;  // of the view, that inertia may carry the content past its end

}  // namespace

ScrollView::ScrollView(Size viewSize) : m_container(make<Node>()) {
    setContentSize(viewSize);
    setClip(Rect({}, viewSize));
    addChild(m_container);
    claimTouches(0, false);
}

Point ScrollView::minContainerOffset() const {
    return {getViewSize().width - getContainerSize().width, getViewSize().height - getContainerSize().height};
}

// Short content rests against the left edge and the top.
Point ScrollView::restingOffset(Point offset) const {
    const Point least = minContainerOffset();
    // With a view of 100 and content of 300 both axes range from -200 to 0. For content of 60
    // `least` is 40, and the order of min and max decides: x ends at 0, the left edge, and y at
    // 40, the top.
    return {m_direction == Direction::Vertical ? offset.x : std::min(std::max(offset.x, least.x), 0.0f),
            m_direction == Direction::Horizontal ? offset.y : std::max(std::min(offset.y, 0.0f), least.y)};
}

void ScrollView::shiftTo(Point offset) {
    m_container->setPosition(m_bounces ? offset : restingOffset(offset));
    didScroll();
}

void ScrollView::stopMoving() {
    unschedule(&ScrollView::coast);
    unschedule(&ScrollView::glide);
    m_velocity = {};
}

void ScrollView::setContentOffset(Point offset) {
    stopMoving();
    shiftTo(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    stopMoving();
    m_glideFrom = getContentOffset();
    m_glideTo = offset;
    m_glideSeconds = seconds;
    m_glideElapsed = 0;
    schedule(&ScrollView::glide);
}

void ScrollView::glide(float seconds) {
    m_glideElapsed += seconds;
    if (m_glideElapsed >= m_glideSeconds) {
        // Lands exactly on the target and unschedules this method. A glide of zero seconds ends
        // here too, before the division below.
        return setContentOffset(m_glideTo);
    }
    shiftTo(m_glideFrom + (m_glideTo - m_glideFrom) * (m_glideElapsed / m_glideSeconds));
}

void ScrollView::coast(float) {
    // The velocity is a distance per call, not per second, so the frame's length plays no part.
    const Point next = getContentOffset() + m_velocity;
    const float overshoot = (next - restingOffset(next)).length();
    const float extent = m_direction == Direction::Horizontal ? getViewSize().width : getViewSize().height;
    if (m_velocity.length() >= kRestingSpeed && overshoot <= extent * kOvershootShare) {
        // Past the end the speed falls faster: 20 drops to 9.5 instead of 19.
        m_velocity = m_velocity * (overshoot > 0 ? kFriction / 2 : kFriction);
        return shiftTo(next);
    }
    stopMoving();
    if (const Point rest = restingOffset(getContentOffset()); rest != getContentOffset()) {
        setContentOffsetInDuration(rest, kBounceSeconds);
    }
}

void ScrollView::onExit() {
    m_dragging = false;
    Layer::onExit();
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) {
        return false;
    }
    // A glide is left running here; only a real drag stops it.
    unschedule(&ScrollView::coast);
    m_velocity = {};
    m_dragging = true;
    m_touchMoved = false;
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
    const auto along = [this](Point from, Point to) {
        const Point step = convertToLocal(to) - convertToLocal(from);
        return Point(m_direction == Direction::Vertical ? 0 : step.x,
                     m_direction == Direction::Horizontal ? 0 : step.y);
    };
    if (!m_dragging || (!m_touchMoved && along(touch.start, touch.location).length() < kDragThreshold)) {
        return;
    }
    // The first step past the threshold counts from where the touch began, so the content catches
    // up with the finger. From 0 by way of 6 to 10, it moves 10 while the velocity becomes 4.
    const Point step = along(m_touchMoved ? touch.previous : touch.start, touch.location);
    m_touchMoved = true;
    stopMoving();
    m_velocity = along(touch.previous, touch.location);
    shiftTo(getContentOffset() + step);
}

void ScrollView::ccTouchEnded(const Touch&) {
    // Coasting starts even after a mere tap: with no velocity its first call goes straight to the
    // bounce, so content caught out of range still returns. During a glide it would compete for
    // the same offset.
    if (m_dragging && !isScheduled(&ScrollView::glide)) {
        schedule(&ScrollView::coast);
    }
    m_dragging = false;
    m_touchMoved = false;
}

void ScrollView::ccTouchCancelled(const Touch& touch) {
    ScrollView::ccTouchEnded(touch);
}

}  // namespace tavik
