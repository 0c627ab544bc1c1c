/*
 * Turns touches along a track into a value, shown by the thumb's position and by how much of the
 * bar's texture is visible. Touches and changed limits alike go through `setValue`, which clamps,
 * updates both pictures and calls the listener, so moving a limit also notifies.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

namespace tavik {

Slider::Slider(Node* track, Sprite* bar, Sprite* thumb) : m_bar(bar), m_thumb(thumb) {
    const Size size{sizeOf(track).width, std::max(sizeOf(track).height, sizeOf(thumb).height)};
    setPositionedByCorner(false);
    setContentSize(size);
    place(this, track, size.centre(), {.anchor = anchor::kCentre});
    place(this, bar, {0, size.height / 2}, {.anchor = anchor::kLeft});
    place(this, thumb, {0, size.height / 2});
    m_wholeBar = bar ? bar->getTextureRect() : Rect();
    setValue(0);
    claimTouches(1);
}

void Slider::setValue(float value) {
    const auto within = [](float v, float low, float high) { return std::min(std::max(low, v), high); };
    // The allowed range applies first and the full range last, so the latter wins where they
    // conflict.
    m_value = within(within(value, m_minimumAllowed, m_maximumAllowed), m_minimum, m_maximum);
    const float fraction = (m_value - m_minimum) / (m_maximum - m_minimum);
    // Equal limits would divide by zero; the thumb then rests at the start.
    const float reach = std::isfinite(fraction) ? fraction * getContentSize().width : 0;
    if (m_thumb) {
        m_thumb->setPositionX(reach);
    }
    if (m_bar) {
        m_bar->setTextureRect({m_wholeBar.origin, {std::min(reach, m_wholeBar.size.width), m_wholeBar.size.height}});
    }
    // Called through a copy, so a listener that replaces itself does not destroy the function
    // being run.
    if (const auto listener = m_listener) {
        const HoldAncestry hold(this);
        listener(m_value);
    }
}

void Slider::setMinimum(float minimum) {
    m_minimum = m_minimumAllowed = minimum;
    // A minimum of 5 over a maximum of 3 moves the maximum to 6, leaving a span to divide by.
    if (m_minimum >= m_maximum) {
        m_maximum = m_minimum + 1;
    }
    setValue(m_value);
}

void Slider::setMaximum(float maximum) {
    m_maximum = m_maximumAllowed = maximum;
    if (m_maximum <= m_minimum) {
        m_minimum = m_maximum - 1;
    }
    setValue(m_value);
}

bool Slider::ccTouchBegan(const Touch& touch) {
    // The thumb is centred on the value and sticks out at both ends: with a width of 200 and a
    // thumb of 40, touches count from -20 to 220.
    const float overhang = sizeOf(m_thumb).width / 2;
    const Rect area{-overhang, 0, getContentSize().width + 2 * overhang, getContentSize().height};
    if (!m_enabled || !isShown() || !area.contains(convertToLocal(touch.location))) {
        return false;
    }
    ccTouchMoved(touch);
    return true;
}

void Slider::ccTouchMoved(const Touch& touch) {
    const float fraction = convertToLocal(touch.location).x / std::max(1.0f, getContentSize().width);
    setValue(std::lerp(m_minimum, m_maximum, std::clamp(fraction, 0.0f, 1.0f)));
}

}  // namespace tavik
