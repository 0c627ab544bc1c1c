#pragma once

#include "widgets/TextFieldTTFTest.h"

namespace tavik {

// A text field with a blinking cursor, a password mode, and limits on its bytes and its width. A tap inside opens the
// keyboard and a tap elsewhere closes it; it swallows neither.
class CCursorTextField : public CCTextFieldTTFTest, private CCTextFieldDelegateTest {
public:
    CCursorTextField(std::string_view placeholder, const LabelStyle& style);

    static CCursorTextField* textFieldWithPlaceHolder(std::string_view placeholder, const LabelStyle& style) {
        return make<CCursorTextField>(placeholder, style);
    }

    // What was typed, also in password mode.
    const std::string& getText() const { return m_realText; }
    // A password shows as ten stars whatever its length, and the first character typed replaces it.
    void setDefaultInput(std::string_view input);
    void setTextField(std::string_view shown) { setString(shown); }
    // The label keeps its old text until the next placeholder or key.
    void clearTextField();

    void setIsPsw(bool password) { m_password = password; }
    bool getIsPsw() const { return m_password; }
    void setLimitNum(std::size_t bytes) { m_limit = bytes; }
    std::size_t getLimitNum() const { return m_limit; }
    void setMaxWidth(float width) { m_maxWidth = width; }
    float getMaxWidth() const { return m_maxWidth; }
    // The touch area.
    void setDesignedSize(Size size) { m_touchSize = size; }
    Size getDesignedSize() const { return m_touchSize; }
    void setPriority(Code priority);

    // The player has edited the field.
    bool getIsInput() const { return m_edited; }
    // False from a tap inside until the player presses Return.
    bool getIsReturn() const { return m_returned; }

    void openIME();
    void closeIME();
    // Measured from the anchor.
    Rect getRect() const;
    bool isInTextField(const Touch& touch) const;

    void onEnter() override;
    void onExit() override;
    void ccTouchEnded(const Touch& touch) override;
    void insertText(std::string_view typed) override;
    void visit(Canvas& canvas) override;

private:
    void initCursorSprite();
    void moveCursorToEnd(float gap = 0);
    bool onTextFieldAttachWithIME(CCTextFieldTTFTest& field) override;
    bool onTextFieldInsertText(CCTextFieldTTFTest& field, std::string_view inserted) override;
    bool onTextFieldDeleteBackward(CCTextFieldTTFTest& field, std::string_view deleted) override;

    Ref<Node> m_cursor;
    std::string m_realText;
    Size m_touchSize;
    std::size_t m_limit = 32;
    float m_maxWidth = 300;
    int m_priority = -128;
    bool m_password = false;
    bool m_prefilled = false;
    bool m_edited = false;
    bool m_returned = true;
};

}  // namespace tavik
