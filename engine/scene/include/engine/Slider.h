#pragma once

#include <functional>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace tavik {

// A thumb on a track. It has the track's size, is positioned by its anchor, and takes touches at priority 1.
class Slider : public Layer {
public:
    // Any of the three may be null. The bar is cut to the value.
    Slider(Node* track, Sprite* bar, Sprite* thumb);

    // Clamps to the range and to the allowed range, and always reports.
    void setValue(float value);
    float getValue() const { return m_value; }
    // These set the allowed limit too, and set the value again.
    void setMinimum(float minimum);
    void setMaximum(float maximum);
    float getMinimum() const { return m_minimum; }
    void setMinimumAllowed(float minimum) { m_minimumAllowed = minimum; }
    void setMaximumAllowed(float maximum) { m_maximumAllowed = maximum; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void onValueChanged(std::function<void(float)> listener) { m_listener = std::move(listener); }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;

private:
    Ref<Sprite> m_bar;
    Ref<Sprite> m_thumb;
    Rect m_wholeBar;
    std::function<void(float)> m_listener;
    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_minimumAllowed = 0;
    float m_maximumAllowed = 1;
    bool m_enabled = true;
};

}  // namespace tavik
