/*
 * Builds a slider with a minus and a plus button around one whole number. The slider's own value
 * is the sole copy of it: count() reads it, setCount() writes it, and both buttons go through the
 * two. No bound is checked here beyond those handed to the slider.
 */
#include "widgets/QuantitySlider.h"

#include <algorithm>

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr std::string_view kGroove = "ui/latiao.png";

int wholePart(float value) {
    // Drops the fraction, so 3.9 gives 3, and turns a negative value into 0. The cap keeps the
    // cast within an int.
    constexpr float kLargest = 1e9f;
    return static_cast<int>(std::clamp(value, 0.0f, kLargest));
}

Slider* makeSlider(SliderLook look) {
    Sprite* thumb = sprite("ui/equipForce_slider.png");
    if (look == SliderLook::Track) {
        return make<Slider>(sprite(kGroove), sprite(kGroove), thumb);
    }
    Sprite* bar = look == SliderLook::FilledGroove ? sprite("ui/jingyantiao.png") : nullptr;
    return make<Slider>(nineSlice("effect/blank.png", {242, 36}), bar, thumb);
}

}  // namespace

CQuantitySlider::CQuantitySlider(const QuantityOptions& options) {
    if (options.look != SliderLook::Track) {
        place(this, sprite(kGroove), options.at - Point{0, 30});
    }
    m_slider = place(this, makeSlider(options.look), options.at, {.anchor = anchor::kTop});
    m_slider->setTouchPriority(options.sliderPriority.value_or(options.priority.value));
    m_slider->setMinimum(static_cast<float>(options.minimum));
    m_slider->setMaximum(static_cast<float>(options.maximum));
    m_slider->setMinimumAllowed(static_cast<float>(options.lowest.value_or(options.minimum)));
    m_slider->setMaximumAllowed(static_cast<float>(options.highest.value_or(options.maximum)));
    if (options.changed) {
        // Copies the callback, because the options are only a reference and may be gone when the
        // thumb is moved.
        m_slider->onValueChanged([changed = options.changed](float value) { changed(wholePart(value)); });
    }
    const auto addStep = [&](std::string_view picture, int step, Point at, std::optional<Code> tag) {
        // The button keeps its step by value, since it is pressed long after addStep has returned.
        place(this, getButton({picture}, [this, step] { setCount(count() + step); }, {.priority = options.priority}),
              at, {.tag = tag});
    };
    addStep("ui/jianhao.png", -1, options.minusAt, options.minusTag);
    addStep("ui/plusGreen.png", 1, options.plusAt, options.plusTag);
    // Stays last: the listener above must be connected to hear of this first value.
    setCount(options.minimum);
}

int CQuantitySlider::count() const {
    return wholePart(m_slider->getValue());
}

void CQuantitySlider::setCount(int count) {
    m_slider->setValue(static_cast<float>(count));
}

CQuantitySlider* quantitySlider(const QuantityOptions& options) {
    return make<CQuantitySlider>(options);
}

}  // namespace tavik
