/*
 * Builds the shared frame of confirmation popups in one of three layouts. `setPriority` belongs
 * before `flipFrameType`, which derives the button priorities from it, and the other methods then
 * change the finished buttons.
 */
#include "widgets/FlipFrameBase.h"

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kButtonLead = 10;

struct FrameLayout {
    std::string_view picture;
    Point confirmAt;
    Point closeAt;
    int closeZ;
};

FrameLayout layoutOf(FrameType type) {
    switch (type) {
        case FrameType::Big: return {"ui/uiback.png", {0, -190}, {380, 237}, 10};
        case FrameType::Medium: return {"ui/choujiangbg.png", {0, -210}, {260, 262}, 0};
        // Leaves the switch for the return below, so a value outside the enum gets the small
        // layout too.
        case FrameType::Small: break;
    }
    return {"ui/tipsBg.png", {0, -130}, {238, 175}, 0};
}

}  // namespace

void CFlipFrameBase::flipFrameType(FrameType type) {
    const FrameLayout layout = layoutOf(type);
    Node* panel = openModal(emptySprite(), {.priority = m_priority});
    place(panel, sprite(layout.picture));
    if (type == FrameType::Small) {
        m_title = addTitle(panel, text("P_TISHI"), {0, 205}, {-2, 188}, {180, 80});
    }
    // A popup priority of -130 gives the buttons -140. Buttons already built keep theirs when
    // `setPriority` is called later.
    const int priority = m_priority - kButtonLead;
    // `determine` is virtual, so a subclass's override runs on the click.
    m_confirm = getButton(kPlainButton, [this] { determine(); }, {.caption = text("P_QUEDING"), .priority = priority});
    m_close = getButton(kCloseButton, [this] { exit(); }, {.caption = "", .priority = priority});
    place(panel, m_confirm.get(), layout.confirmAt);
    place(panel, m_close.get(), layout.closeAt, {.z = layout.closeZ});
}

void CFlipFrameBase::setPriority(Code priority, bool reRegister) {
    m_priority = priority.value;
    // Off stage the new priority is applied in any case. On stage, passing false only stores it
    // for the buttons built next.
    if (reRegister || !isOnStage()) {
        setTouchPriority(priority);
    }
}

void CFlipFrameBase::setButFont(std::string_view caption) {
    if (m_confirm) {
        m_confirm->setCaption(caption);
    }
}

void CFlipFrameBase::restyle(CCButton* button, const ButtonLook& look, std::string_view captionKey, Point at) {
    button->setLook(look);
    button->setCaption(text(captionKey));
    button->setPosition(at);
}

void CFlipFrameBase::removeButton() {
    removeNode(m_confirm);
    // `setButFont` and `confirmButton` rely on null to tell that the button is gone.
    m_confirm = nullptr;
}

}  // namespace tavik
