#pragma once

#include "widgets/CursorTextField.h"

namespace tavik {

// The input box: a text field on a background, both centred on the form's position. 300 x 66 unless told otherwise.
class CInputForm : public Layer {
public:
    static CInputForm* create() { return createNode<CInputForm>(); }

    bool init() override;

    // The placeholder.
    void setDefaultBgText(std::string_view placeholder) { m_field->setPlaceHolder(placeholder); }
    void setIsPwd(bool password) { m_field->setIsPsw(password); }
    // Each of the two limits also sets the background's width, and leaves the touch area as it is.
    void setWidth(float width);
    void setLimitNum(std::size_t bytes);
    // The background and the touch area.
    void setFormSize(Size size);
    Size getFormSize() const { return sizeOf(m_background); }
    void setTouchSize(Size size) { m_field->setDesignedSize(size); }
    void setPriority(Code priority) { m_field->setPriority(priority); }

    void setDefaultInput(std::string_view input) { m_field->setDefaultInput(input); }
    std::string getText() const { return m_field->getText(); }
    // The old text shows until the next `setDefaultBgText`.
    void clearText() { m_field->clearTextField(); }
    bool getIsInput() const { return m_field->getIsInput(); }

    void openIME() { m_field->openIME(); }
    void closeIME() { m_field->closeIME(); }
    // Despite its name: true at first, and false from a tap inside until the player presses Return.
    bool getIsOpenIME() const { return m_field->getIsReturn(); }

private:
    void resizeBackground(Size size);

    Ref<CCursorTextField> m_field;
    Ref<Node> m_background;
};

}  // namespace tavik
