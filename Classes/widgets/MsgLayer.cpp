/*
 * Shows one modal box at a time and reports the answer to a delegate. instance creates the box or
 * takes the open one, then overwrites its value, delegate and buttons; the title and the message
 * change only when given. A press on an answer calls the delegate, then closes the box.
 */
#include "widgets/MsgLayer.h"

#include "core/Ui.h"
#include "engine/Director.h"

namespace tavik {
namespace {

constexpr int kBoxZ = 1987;
constexpr int kPriority = -131;

enum class Tag { Confirm = 100, Cancel, Close };

Tag tagOf(BTNSEL_TYPE_TAG answer) {
    return answer == BTNSEL_TYPE_TAG::Confirm ? Tag::Confirm : Tag::Cancel;
}

}  // namespace

CCMsgLayer* CCMsgLayer::instance(const MessageBoxOptions& options) {
    CCMsgLayer* box = current();
    if (!box) {
        // The scene option counts only here; an open box stays where it is.
        box = createCurrent(options.scene ? options.scene : director().getRunningScene(), kBoxZ, kWindowCentre);
    }
    box->m_value = options.value;
    box->m_delegate = options.delegate;
    box->loadButtons(options.type, options.closeButton);
    if (options.message) {
        box->m_message->setString(*options.message);
    }
    if (options.title) {
        box->m_title->setString(*options.title);
    }
    return box;
}

bool CCMsgLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    place(this, sprite("ui/tipsBg.png"), {0, 20}, {.z = 1});
    m_title = place(this, getLabel("", 27, kYellow, {100, 30}), {0, 198}, {.z = 2});
    const LabelStyle style{
        .font = "Helvetica", .size = 22, .box = {476, 213}, .vertical = VerticalAlign::Centre, .colour = kGreen};
    m_message = place(this, label("", style), {0, 60}, {.z = 2});
    return true;
}

void CCMsgLayer::loadButtons(CCMSG_TYPE_TAG type, bool closeButton) {
    // instance may refill an open box, so the old buttons go first; otherwise two would lie at one
    // place under one tag.
    for (const Tag tag : {Tag::Confirm, Tag::Cancel, Tag::Close}) {
        removeChildByTag(tag);
    }
    const bool alone = type == CCMSG_TYPE_TAG::Confirm;
    addAnswer(BTNSEL_TYPE_TAG::Confirm, kGreenButton, "P_QUEDING", alone ? 0 : 120);
    if (!alone) {
        addAnswer(BTNSEL_TYPE_TAG::Cancel, kRedButton, "P_QUXIAO", -120);
    }
    if (closeButton) {
        place(this, getButton(kCloseButton, freeInstance, {.priority = kPriority}), {215, 147},
              {.z = 3, .tag = Tag::Close});
    }
}

void CCMsgLayer::addAnswer(BTNSEL_TYPE_TAG answer, const ButtonLook& look, std::string_view captionKey, float x) {
    const auto report = [this, answer] {
        // The delegate is read at the press, not when the button is made, so a later setDelegate
        // still counts.
        if (m_delegate) {
            m_delegate->MsgLayerDelegate(answer, m_value);
        }
        freeInstance();
    };
    CCButton* button = getButton(look, report, {.caption = text(captionKey), .priority = kPriority});
    place(this, withLayeredPress(button, look), {x, -110}, {.z = 3, .tag = tagOf(answer)});
}

// Does nothing when the box has no such button. The change lasts until instance next refills the
// box, which makes new buttons.
void CCMsgLayer::setBtnViewTpy(BTNSEL_TYPE_TAG which, std::string_view caption, ButtonState state) {
    if (auto* button = getChildByTag<CCButton>(tagOf(which))) {
        button->setTitleForState(caption, ButtonState::Normal);
        button->setState(state);
    }
}

}  // namespace tavik
