/*
 * Keeps the text as typed in `m_realText`, apart from what the label shows, so that password mode
 * can show stars. The field is its own delegate: the base class reports typed and deleted text to
 * the `onTextField...` methods, which update both strings and move the cursor. Taps open and close
 * the keyboard, and the field is registered for touches while it is on stage.
 */
#include "widgets/CursorTextField.h"

#include <algorithm>

namespace tavik {

CCursorTextField::CCursorTextField(std::string_view placeholder, const LabelStyle& style)
    : CCTextFieldTTFTest(placeholder, style), m_touchSize(getContentSize()) {
    initCursorSprite();
    setDelegate(this);
}

void CCursorTextField::initCursorSprite() {
    m_cursor = place(this, colourLayer({}, 255, {4, 24}), {0, getContentSize().height / 2}, {.visible = false});
    m_cursor->setPositionedByCorner(false);
    m_cursor->run(repeatForever(sequence(fadeOut(0.25f), fadeIn(0.25f))));
}

void CCursorTextField::moveCursorToEnd(float gap) {
    // While nothing is typed the label still has the placeholder's width, so the cursor goes to 0
    // instead of behind the placeholder.
    m_cursor->setPositionX(m_input.empty() ? 0 : getContentSize().width + gap);
}

// `m_edited` stays as it was, so text set here does not count as the player's input.
void CCursorTextField::setDefaultInput(std::string_view input) {
    m_realText = std::string(input);
    m_prefilled = true;
    setTextField(m_password ? "**********" : m_realText);
}

void CCursorTextField::clearTextField() {
    m_realText.clear();
    m_input.clear();
    m_prefilled = false;
    // Clearing counts as an edit, also when a caller does it.
    m_edited = true;
    moveCursorToEnd();
}

void CCursorTextField::setPriority(Code priority) {
    // Kept because `onEnter` registers with it again each time the field comes on stage.
    m_priority = priority.value;
    touches().add(this, priority, false);
    touches().setPriority(this, priority);
}

void CCursorTextField::openIME() {
    m_cursor->setVisible(true);
    attachWithIME();
}

void CCursorTextField::closeIME() {
    m_cursor->setVisible(false);
    detachWithIME();
}

// With an anchor of (0.5, 0.5) and a touch area of 800 x 48 the origin is (-400, -24).
// `isInTextField` shifts the touch to the same anchor-based coordinates before it compares.
Rect CCursorTextField::getRect() const {
    return {{-m_touchSize.width * getAnchor().x, -m_touchSize.height * getAnchor().y}, m_touchSize};
}

bool CCursorTextField::isInTextField(const Touch& touch) const {
    return getRect().contains(convertToLocal(touch.location) - getAnchorInPoints());
}

void CCursorTextField::onEnter() {
    Label::onEnter();
    touches().add(this, m_priority, false);
}

void CCursorTextField::onExit() {
    detachWithIME();
    Label::onExit();
    touches().remove(this);
}

void CCursorTextField::ccTouchEnded(const Touch& touch) {
    if (isInTextField(touch)) {
        m_returned = false;
        openIME();
    } else {
        closeIME();
    }
}

void CCursorTextField::visit(Canvas& canvas) {
    // Copied at every draw, so the cursor follows a later change of the label's colour.
    m_cursor->setColour(getColour());
    Label::visit(canvas);
}

// A saved password is only its digest, so nothing may be appended to it.
void CCursorTextField::insertText(std::string_view typed) {
    if (!m_password || !m_prefilled) {
        return CCTextFieldTTFTest::insertText(typed);
    }
    // Emptied first, so that an empty `m_realText` after the call means nothing was accepted: a
    // Return, or a refused key. The saved password then comes back.
    const std::string saved = std::exchange(m_realText, {});
    setString("");
    CCTextFieldTTFTest::insertText(typed);
    if (m_realText.empty()) {
        setDefaultInput(saved);
    }
}

bool CCursorTextField::onTextFieldAttachWithIME(CCTextFieldTTFTest& /*field*/) {
    moveCursorToEnd();
    return false;
}

bool CCursorTextField::onTextFieldInsertText(CCTextFieldTTFTest& /*field*/, std::string_view inserted) {
    if (m_input.size() > m_limit || getContentSize().width > m_maxWidth) {
        // Leaves before `m_realText` changes, so a refused key is not in the result of `getText`
        // either.
        return true;
    }
    if (inserted == "\n") {
        m_returned = true;
        return false;
    }
    m_edited = true;
    m_prefilled = false;
    m_realText += inserted;
    if (m_password) {
        setString(std::string(m_input.size(), '*'));
    }
    moveCursorToEnd(2);
    return false;
}

bool CCursorTextField::onTextFieldDeleteBackward(CCTextFieldTTFTest& /*field*/, std::string_view deleted) {
    // One backspace empties the whole password. Plain text loses as many bytes as were deleted,
    // and `std::min` keeps the size from wrapping below zero when `m_realText` is the shorter one.
    if (m_password) {
        clearTextField();
    } else {
        m_realText.resize(m_realText.size() - std::min(deleted.size(), m_realText.size()));
        setString(m_input.substr(0, m_input.size() - deleted.size()));
        moveCursorToEnd();
    }
    return false;
}

}  // namespace tavik
