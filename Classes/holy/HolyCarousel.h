#pragma once

#include "engine/Layer.h"

namespace tavik {

/// What the monster screen and the altar share: a row of pages of which one is shown, turned by swiping.
/// Only two nodes exist. The front one shows the current page, and the spare one the neighbour during a swipe.
class CHolyCarousel : public Layer {
public:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    static constexpr int kButtonPriority = 79;

    CHolyCarousel(int pageCount, float settleSeconds) : m_pageCount(pageCount), m_settleSeconds(settleSeconds) {}

    /// Adds the background and the two pages, each with its turning backdrop, and starts taking touches.
    void loadPages(Point backdropAt);
    /// Draws the current page anew.
    void drawFront() { redraw(m_front, m_index); }
    /// Fills an empty node, whose origin is the centre of the screen.
    virtual void drawPage(Node* page, int index) = 0;
    /// A slide has come to rest.
    virtual void callHolyDataUp(bool turned) = 0;

    Node* frontPage() const { return m_front; }
    bool isSliding() const { return m_sliding; }
    /// False for a touch that began during a slide.
    bool isTouchAccepted() const { return m_touchAccepted; }

    int m_index = 0;

private:
    void redraw(Node* page, int index);
    void upShow(int direction);
    void renewData();
    void settle(bool turned);

    int m_pageCount;
    float m_settleSeconds;
    Ref<Node> m_front;
    Ref<Node> m_spare;
    bool m_sliding = false;
    bool m_touchAccepted = false;
    float m_lastX = 0;
    int m_spareSide = 0;  ///< 1 for the next page, -1 for the previous, 0 before the finger has moved.
};

}  // namespace tavik
