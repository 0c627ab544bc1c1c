/*
 * Keeps the typed text in m_input, apart from what the label shows, which is the placeholder while
 * m_input is empty. Typing and deleting both change it through setString(), so the two stay in
 * step. A delegate may object to each step or take over the drawing; without one everything is
 * accepted.
 */
#include "widgets/TextFieldTTFTest.h"

#include <algorithm>

namespace tavik {
namespace {

// In UTF-8 the bytes that continue a character have the form 10xxxxxx. Of the two bytes of "é", C3
// and A9, only C3 counts.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

CCTextFieldTTFTest::CCTextFieldTTFTest(std::string_view placeholder, const LabelStyle& style)
    : Label(placeholder, style), m_placeholder(placeholder) {}

void CCTextFieldTTFTest::setString(std::string_view input) {
    m_input = std::string(input);
    Label::setString(m_input.empty() ? m_placeholder : m_input);
}

int CCTextFieldTTFTest::getCharCount() const {
    return static_cast<int>(std::ranges::count_if(m_input, startsCharacter));
}

void CCTextFieldTTFTest::setPlaceHolder(std::string_view placeholder) {
    m_placeholder = std::string(placeholder);
    if (m_input.empty()) {
        Label::setString(m_placeholder);
    }
}

bool CCTextFieldTTFTest::canAttachWithIME() {
    return !m_delegate || !m_delegate->onTextFieldAttachWithIME(*this);
}

bool CCTextFieldTTFTest::canDetachWithIME() {
    return !m_delegate || !m_delegate->onTextFieldDetachWithIME(*this);
}

bool CCTextFieldTTFTest::refusesInsertion(std::string_view inserted) {
    return m_delegate && m_delegate->onTextFieldInsertText(*this, inserted);
}

// Takes the text up to the first newline and drops what follows: "ab\ncd" adds "ab" and then
// offers the newline to the delegate. If the text is refused, the newline is not looked at.
void CCTextFieldTTFTest::insertText(std::string_view typed) {
    const std::size_t newline = typed.find('\n');
    if (const std::string line(typed.substr(0, newline)); !line.empty()) {
        const std::string before = m_input;
        setString(before + line);
        if (refusesInsertion(line)) {
            return setString(before);
        }
    }
    if (newline != std::string_view::npos && !refusesInsertion("\n")) {
        detachWithIME();
    }
}

void CCTextFieldTTFTest::deleteBackward() {
    if (m_input.empty()) {
        return;
    }
    // Steps back to the first byte of the last character: in "aé", three bytes long, kept goes
    // from 2 to 1.
    std::size_t kept = m_input.size() - 1;
    while (kept > 0 && !startsCharacter(m_input[kept])) {
        --kept;
    }
    if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(*this, m_input.substr(kept))) {
        setString(m_input.substr(0, kept));
    }
}

void CCTextFieldTTFTest::draw(Canvas& canvas) {
    if (m_delegate && m_delegate->onDraw(*this)) {
        return;
    }
    const Colour own = getColour();
    setColour(m_input.empty() ? m_placeholderColour : own);
    Label::draw(canvas);
    // The placeholder's colour is lent for this drawing only, so getColour() keeps giving the
    // field's own.
    setColour(own);
}

}  // namespace tavik
