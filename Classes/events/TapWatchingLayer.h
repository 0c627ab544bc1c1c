#pragma once

#include <cmath>

#include "engine/Layer.h"

namespace tavik {

// A screen that sees each touch before its strip and the buttons in it, so that they can tell a tap from a swipe.
class TapWatchingLayer : public Layer {
public:
    TapWatchingLayer() { claimTouches(kPriority, false); }

    bool ccTouchBegan(const Touch&) override {
        m_tapped = false;
        return true;
    }
    void ccTouchEnded(const Touch& touch) override {
        const Point moved = touch.location - touch.start;
        m_tapped = std::abs(moved.x) <= kSlack && std::abs(moved.y) <= kSlack;
    }

protected:
    bool wasTap() const { return m_tapped; }

private:
    static constexpr int kPriority = -1;
    static constexpr float kSlack = 10;

    bool m_tapped = false;
};

}  // namespace tavik
