#pragma once

#include <functional>
#include <optional>

#include "engine/Slider.h"

namespace tavik {

enum class SliderLook {
    Groove,        // the thumb runs along the middle of a groove
    FilledGroove,  // and a bar follows it
    Track,         // the thumb runs the whole length of its track
};

// The default positions are those on "ui/tipsBg.png".
struct QuantityOptions {
    int minimum = 1;
    int maximum = 1;
    // How far the thumb may go down when the maximum is not above the minimum; by default it stays at the minimum.
    std::optional<int> lowest{};
    // How far it may go up; by default to the maximum.
    std::optional<int> highest{};
    Code priority = 0;
    // By default that of the buttons.
    std::optional<int> sliderPriority{};
    SliderLook look = SliderLook::Groove;
    Point at{275, 188};  // the middle of the slider's top edge
    Point minusAt{92, 157};
    Point plusAt{455, 157};
    std::optional<Code> minusTag{};
    std::optional<Code> plusTag{};
    // Called at once with the minimum, so build what it writes to first.
    std::function<void(int)> changed{};
};

// A slider between a minus and a plus button, for choosing a whole number. Place it at its parent's origin.
class CQuantitySlider : public Node {
public:
    explicit CQuantitySlider(const QuantityOptions& options);

    int count() const;
    void setCount(int count);

private:
    Ref<Slider> m_slider;
};

CQuantitySlider* quantitySlider(const QuantityOptions& options);

}  // namespace tavik
