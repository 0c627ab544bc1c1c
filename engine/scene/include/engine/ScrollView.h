#pragma once

#include "engine/Layer.h"

namespace tavik {

enum class Direction { Horizontal, Vertical, Both };

// A clipped window onto a larger container. It claims touches inside its view, at priority 0, without swallowing.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize);

    bool init() override { return true; }

    Node* getContainer() const { return m_container; }
    Size getViewSize() const { return getContentSize(); }
    Size getContainerSize() const { return m_container->getContentSize(); }
    void setContainerSize(Size size) { m_container->setContentSize(size); }
    Direction getDirection() const { return m_direction; }
    virtual void setDirection(Direction direction) { m_direction = direction; }
    void setBounceable(bool bounces) { m_bounces = bounces; }

    // The container's position. It is not clamped while bouncing is on.
    Point getContentOffset() const { return m_container->getPosition(); }
    void setContentOffset(Point offset);
    // Glides there, and beats inertia and bounce-back.
    void setContentOffsetInDuration(Point offset, float seconds);
    // View size minus container size, which may be positive.
    Point minContainerOffset() const;

    bool isDragging() const { return m_dragging; }
    // The touch in progress has passed the drag threshold.
    bool isTouchMoved() const { return m_touchMoved; }

    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    virtual void didScroll() {}
    // The nearest offset at which the content may rest.
    virtual Point restingOffset(Point offset) const;
    void stopMoving();

private:
    void shiftTo(Point offset);
    void coast(float seconds);
    void glide(float seconds);

    Ref<Node> m_container;
    Direction m_direction = Direction::Both;
    Point m_velocity;  // points a frame
    Point m_glideFrom;
    Point m_glideTo;
    float m_glideSeconds = 0;
    float m_glideElapsed = 0;
    bool m_bounces = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
};

}  // namespace tavik
