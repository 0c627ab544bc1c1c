#pragma once

#include "widgets/Button.h"
#include "widgets/Modal.h"

namespace tavik {

enum class FrameType { Big = 1, Medium = 2, Small = 3 };

// A confirmation popup with an OK and a close button. A subclass's `init` sets the priority, builds a frame and adds
// its content to `frame()`, whose origin is the centre of the screen.
class CFlipFrameBase : public CModalLayer {
public:
    // The buttons get the priority of this moment less 10.
    void flipFrameType(FrameType type);
    void setPriority(Code priority, bool reRegister = true);

    // The OK button. By default it closes the popup.
    virtual void determine() { exit(); }

    void setButFont(std::string_view caption);
    void removeButton();
    // The title. Only the small frame has one.
    Label* getHimtFont() const { return m_title; }
    void setHimtFont(Label* title) { m_title = title; }

protected:
    // Null once removed.
    CCButton* confirmButton() const { return m_confirm; }
    CCButton* closeButton() const { return m_close; }
    // Gives a button another look, the text of `captionKey` and another place, as in a question with two answers.
    static void restyle(CCButton* button, const ButtonLook& look, std::string_view captionKey, Point at);

private:
    Ref<CCButton> m_confirm;
    Ref<CCButton> m_close;
    Ref<Label> m_title;
    int m_priority = 1;
};

}  // namespace tavik
