/*
 * Implements a push button that shows one of three faces and turns touches into calls to its
 * owner. The setters fill the faces, and setState puts the pictures and title of one of them on
 * show. A touch that hits is claimed and held until it slides off, ends or is cancelled, and
 * lifting it inside calls the owner. On a repeating button a timer makes the calls instead, once
 * the button has been held long enough. The getButton functions load the pictures first and apply
 * the options after them.
 */
#include "widgets/Button.h"

#include "engine/Input.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"

namespace tavik {
namespace {

constexpr int kBackgroundZ = 0;
constexpr int kImageZ = 1;
constexpr int kTitleZ = 2;
constexpr float kPressedScale = 1.1f;
constexpr float kFirstRepeatDelay = 0.8f;
constexpr float kRepeatInterval = 0.2f;

// The enum's values 1, 8 and 4 cannot index an array of three faces, so they map to the slots 0, 1
// and 2.
std::size_t slotOf(ButtonState state) {
    return state == ButtonState::Normal ? 0 : state == ButtonState::Pressed ? 1 : 2;
}

CCButton* applyOptions(CCButton* button, const ButtonOptions& options) {
    if (options.pictureScale != 1) {
        for (const ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) {
            if (Node* image = button->imageForState(state)) {
                image->setScale(options.pictureScale);
            }
        }
    }
    // Must follow the pictures, since setting each of them made the touch area its own size.
    if (options.size) {
        button->setContentSize(*options.size);
    }
    if (options.caption && options.captionFont.empty()) {
        button->setCaption(*options.caption, options.fontSize);
    } else if (options.caption) {
        // Added under the title's tag, so that caption() finds this label later and makes no plain
        // one beside it.
        button->addChild(bitmapLabel(*options.caption, options.captionFont), kTitleZ, CCButton::kTitleTag);
    }
    button->setId(options.id);
    button->setIdx(options.idx);
    // Switches the state even when the option is false, and so puts the normal face up.
    button->setDisable(options.disabled);
    return button;
}

}  // namespace

CCButton* CCButton::buttonWithFiles(OnClick onClick, const ButtonLook& look, Code priority) {
    return getButton(look, std::move(onClick), {.priority = priority});
}

void CCButton::initWithFile(OnClick onClick, const ButtonLook& look, Code priority, bool pressOverlay) {
    m_onClick = std::move(onClick);
    m_priority = priority.value;
    // Set before setLook, which reads it to choose the pressed picture.
    m_pressOverlay = pressOverlay;
    setLook(look);
}

CCButton::Face& CCButton::face(ButtonState state) {
    return m_faces[slotOf(state)];
}

const CCButton::Face& CCButton::face(ButtonState state) const {
    return m_faces[slotOf(state)];
}

void CCButton::setState(ButtonState state) {
    m_state = state;
    const Face& shown = face(state);
    // A face that lacks a background or an image leaves the former one on show, since replaceChild
    // ignores null.
    replaceChild(shown.background, kBackgroundZ, kBackgroundTag);
    replaceChild(shown.image, kImageZ, kImageTag);
    // Only a missing image makes the button grow; a pressed background alone does not prevent it.
    setScale(state == ButtonState::Pressed && !shown.image ? kPressedScale : 1);
    if (shown.title) {
        setCaption(*shown.title);
    }
}

void CCButton::replaceChild(Node* child, int z, int tag) {
    if (child) {
        // Removed first, because the child may be the very one on show. The face holds a reference
        // of its own, so a picture taken off here can come back at a later switch.
        removeChildByTag(tag);
        child->setVisible(true);
        addChild(child, z, tag);
    }
}

void CCButton::setImageForState(Node* image, ButtonState state) {
    if (!image) {
        return;
    }
    setContentSize(image->getContentSize());
    face(state).image = image;
    if (state == ButtonState::Normal) {
        setState(state);
    }
}

void CCButton::setBackgroundImageForState(Node* background, ButtonState state) {
    if (!background) {
        return;
    }
    setContentSize(background->getContentSize());
    face(state).background = background;
    if (state == ButtonState::Normal) {
        setState(state);
    }
}

void CCButton::setImages(const ButtonLook& look, const std::function<Node*(std::string_view)>& load) {
    const auto named = [&](std::string_view name) { return name.empty() ? nullptr : load(name); };
    setImageForState(named(look.normal), ButtonState::Normal);
    // With the overlay, the normal picture is loaded a second time. The highlight becomes a child
    // of that copy and so does not show in the normal state.
    Node* pressed = named(m_pressOverlay ? look.normal : look.pressed);
    if (pressed && m_pressOverlay) {
        place(pressed, sprite("ui/dianji.png"), {}, {.anchor = anchor::kBottomLeft});
    }
    setImageForState(pressed, ButtonState::Pressed);
    setImageForState(named(look.disabled), ButtonState::Disabled);
}

void CCButton::setLook(const ButtonLook& look) {
    setImages(look, [](std::string_view path) { return sprite(path); });
    // The pressed and disabled pictures, set after the normal one, left the touch area at their
    // own size. This brings it back to the normal picture's.
    setContentSize(sizeOf(imageForState(ButtonState::Normal)));
}

void CCButton::setImageForState(std::string_view plist, const ButtonLook& frames) {
    // An empty atlas name does nothing, so getButton can call this for buttons made from files
    // too.
    if (!plist.empty()) {
        atlases::add(plist);
        setImages(frames, [](std::string_view name) { return frameSprite(name); });
    }
}

TextNode* CCButton::caption() {
    if (auto* title = getChildByTag<TextNode>(kTitleTag)) {
        return title;
    }
    return place(this, label(""), {}, {.z = kTitleZ, .tag = kTitleTag});
}

void CCButton::setCaption(std::string_view text, float fontSize) {
    // The cast fails for a bitmap title, which then keeps its size and takes only the new text.
    if (auto* title = dynamic_cast<Label*>(caption())) {
        title->setFontSize(fontSize);
    }
    setCaption(text);
}

void CCButton::setTitleForState(std::string_view text, ButtonState state) {
    TextNode* title = caption();
    if (state == m_state) {
        title->setString(text);
    }
    // Kept for later switches: setState writes it into the label whenever this state comes up.
    face(state).title = std::string(text);
}

void CCButton::setTitleColorForState(Colour colour, ButtonState state) {
    TextNode* title = caption();
    if (state == m_state) {
        title->setColour(colour);
    }
    if (!face(state).titleColour) {
        face(state).titleColour = colour;
    }
}

void CCButton::setTitleScale(float scale) {
    if (Node* title = getChildByTag(kTitleTag); title && scale >= 0) {
        title->setScale(scale);
    }
}

void CCButton::setButtonPriority(Code priority) {
    // Kept as well as passed on, since onEnter registers the button with it each time it enters.
    m_priority = priority.value;
    touches().add(this, priority, true);
    touches().setPriority(this, priority);
}

void CCButton::onEnter() {
    touches().add(this, m_priority, true);
    Node::onEnter();
}

void CCButton::onExit() {
    // Also resets the time and the started mark, so that the next hold begins with the full first
    // delay.
    stopRepeat();
    touches().remove(this);
    Node::onExit();
}

// The scale counts twice, in the conversion and in the area. Every screen's tap areas are laid out for that.
bool CCButton::hits(const Touch& touch) const {
    // At scale 1.1, a 100 by 40 button gets an area of 110 by 44 in its own units, which is about
    // 121 by 48 on the screen.
    const Size area = getContentSize() * getScale();
    // The rectangle is centred on the origin, so the anchor's offset is taken off the touch point
    // first. For 100 by 40 at scale 1, it runs from -50 to 50 and from -20 to 20.
    return Rect(-area.centre(), area).contains(convertToLocal(touch.location) - getAnchorInPoints());
}

bool CCButton::ccTouchBegan(const Touch& touch) {
    if (!isShown() || isDisabled() || !hits(touch)) {
        return false;
    }
    m_held = true;
    if (!m_toggle) {
        setState(ButtonState::Pressed);
    }
    if (m_repeats) {
        schedule(&CCButton::checkRepeat);
    }
    return true;
}

void CCButton::ccTouchMoved(const Touch& touch) {
    // Sliding off ends the hold for good. Only ccTouchBegan sets m_held, so sliding back gives no
    // click.
    if (!hits(touch)) {
        letGo();
    }
}

void CCButton::ccTouchEnded(const Touch& touch) {
    const bool wasHeld = m_held && !isDisabled();
    if (!wasHeld) {
        m_held = false;
        return;
    }
    // Comes before the owner's call, so that a state the owner sets, such as Pressed for a
    // selected tab, is not undone afterwards. The hit test below then measures the button at its
    // normal scale again.
    letGo();
    // Once the first repeat delay has passed, lifting the finger makes no further call. A shorter
    // hold on a repeating button still counts as a click.
    if (hits(touch) && !m_repeatStarted && m_onClick) {
        // The hold spans the owner's call and the read of m_clickMusic after it, since the owner's
        // function may take this button off the screen.
        const HoldAncestry hold(this);
        callOwner();
        if (m_clickMusic) {
            notifications::post(kClickNotification);
        }
    }
}

void CCButton::ccTouchCancelled(const Touch& /*touch*/) {
    letGo();
}

// A button that its screen disabled while the finger was down stays disabled.
void CCButton::letGo() {
    m_held = false;
    if (!m_toggle && m_state == ButtonState::Pressed) {
        setState(ButtonState::Normal);
    }
}

// On a copy, since the call may give the button another function.
void CCButton::callOwner() {
    if (const OnClick onClick = m_onClick) {
        onClick(this);
    }
}

void CCButton::checkRepeat(float seconds) {
    // letGo does not stop the timer; the first tick after it does so here.
    if (!m_held) {
        return stopRepeat();
    }
    m_heldSeconds += seconds;
    const float due = m_repeatStarted ? kRepeatInterval : kFirstRepeatDelay;
    if (m_heldSeconds >= due) {
        // Subtracting, not zeroing, carries any overshoot into the next interval. A tick makes at
        // most one call, however long it was.
        m_heldSeconds -= due;
        // The first delay only marks the repeat as started and calls nothing. Held from 0, the
        // button starts repeating at 0.8 seconds and makes its calls at about 1.0, 1.2 and so on.
        if (std::exchange(m_repeatStarted, true)) {
            callOwner();
        }
    }
}

void CCButton::stopRepeat() {
    unschedule(&CCButton::checkRepeat);
    m_repeatStarted = false;
    m_heldSeconds = 0;
}

CCButton* getButton(const ButtonLook& look, OnClick onClick, const ButtonOptions& options) {
    auto* button = make<CCButton>();
    // With an atlas, the look names frames and not files, so an empty look is passed here and the
    // frames are loaded by the call after it.
    button->initWithFile(std::move(onClick), options.atlas.empty() ? look : ButtonLook{}, options.priority,
                         options.pressOverlay);
    button->setImageForState(options.atlas, look);
    return applyOptions(button, options);
}

CCButton* getButton(Node* face, OnClick onClick, const ButtonOptions& options) {
    auto* button = make<CCButton>();
    button->initWithFile(std::move(onClick), {}, options.priority, options.pressOverlay);
    // Only the normal face gets a picture, so the button shows a press by growing.
    button->setImageForState(face, ButtonState::Normal);
    return applyOptions(button, options);
}

CCButton* withLayeredPress(CCButton* button, const ButtonLook& look) {
    // A fresh copy of the normal picture carries the pressed one as its child, so the button's own
    // normal picture stays as it is. Setting the copy also makes the touch area its size.
    Sprite* pressed = sprite(look.normal);
    place(pressed, sprite(look.pressed), {72, 35});
    button->setImageForState(pressed, ButtonState::Pressed);
    return button;
}

}  // namespace tavik
