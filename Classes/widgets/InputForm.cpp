/*
 * Wraps a cursor text field and its background, and keeps their sizes in step.
 */
#include "widgets/InputForm.h"

#include "engine/Sprite.h"

namespace tavik {

bool CInputForm::init() {
    Layer::init();
    m_background = place(this, nineSlice("ui/propertyBg1.png"));
    m_field = place(this, CCursorTextField::textFieldWithPlaceHolder("<click input>", {.size = 24}));
    setFormSize({m_field->getMaxWidth(), 66});
    return true;
}

void CInputForm::setWidth(float width) {
    m_field->setMaxWidth(width);
    // Leaves 3 on either side of the text: a width of 300 gives 306.
    resizeBackground({width + 6, getFormSize().height});
}

void CInputForm::setLimitNum(std::size_t bytes) {
    m_field->setLimitNum(bytes);
    // Allows 10 per byte, so 32 bytes give 320. The later call of this and `setWidth` decides the
    // background's width.
    resizeBackground({bytes * 10, getFormSize().height});
}

void CInputForm::setFormSize(Size size) {
    resizeBackground(size);
    setTouchSize(size);
}

void CInputForm::resizeBackground(Size size) {
    if (m_background) {
        m_background->setContentSize(size);
    }
}

}  // namespace tavik
