#pragma once

#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Label.h"

namespace tavik {

class CCTextFieldTTFTest;

// Each answer is true to object.
class CCTextFieldDelegateTest {
public:
    virtual ~CCTextFieldDelegateTest() = default;
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTFTest& /*field*/) { return false; }
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTFTest& /*field*/) { return false; }
    // The field already holds and shows the longer text, so that it can be measured. An objection undoes that.
    virtual bool onTextFieldInsertText(CCTextFieldTTFTest& /*field*/, std::string_view /*inserted*/) { return false; }
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTFTest& /*field*/, std::string_view /*deleted*/) {
        return false;
    }
    virtual bool onDraw(CCTextFieldTTFTest& /*field*/) { return false; }
};

// One line of typed text, or a grey placeholder while there is none. Return closes the keyboard.
class CCTextFieldTTFTest : public Label, public TextInputClient {
public:
    CCTextFieldTTFTest(std::string_view placeholder, const LabelStyle& style);

    static CCTextFieldTTFTest* textFieldWithPlaceHolder(std::string_view placeholder, const LabelStyle& style) {
        return make<CCTextFieldTTFTest>(placeholder, style);
    }

    // The input, never the placeholder.
    void setString(std::string_view input) override;
    const std::string& getString() const override { return m_input; }
    // In characters, not bytes.
    int getCharCount() const;

    void setPlaceHolder(std::string_view placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    Colour getColorSpaceHolder() const { return m_placeholderColour; }
    void setColorSpaceHolder(Colour colour) { m_placeholderColour = colour; }
    CCTextFieldDelegateTest* getDelegate() const { return m_delegate; }
    void setDelegate(CCTextFieldDelegateTest* delegate) { m_delegate = delegate; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(std::string_view typed) override;
    void deleteBackward() override;
    void draw(Canvas& canvas) override;

protected:
    std::string m_input;

private:
    bool refusesInsertion(std::string_view inserted);

    std::string m_placeholder;
    Colour m_placeholderColour{127, 127, 127};
    CCTextFieldDelegateTest* m_delegate = nullptr;
};

}  // namespace tavik
