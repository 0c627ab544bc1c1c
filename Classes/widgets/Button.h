#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Label.h"

namespace tavik {

class CCButton;

// Screens also use Pressed or Disabled to mark the selected tab.
enum class ButtonState { Normal = 1, Disabled = 4, Pressed = 8 };

// The picture files of a button. Without a pressed picture it grows while it is held.
struct ButtonLook {
    std::string_view normal{};
    std::string_view pressed{};
    std::string_view disabled{};
};

inline constexpr ButtonLook kPlainButton{"ui/button.png"};
inline constexpr ButtonLook kGreenButton{"ui/buttonGreen1.png", "ui/buttonGreen2.png"};
inline constexpr ButtonLook kGreenAshButton{"ui/buttonGreen1.png", "ui/buttonGreen2.png", "ui/buttonAsh.png"};
inline constexpr ButtonLook kRedButton{"ui/buttonRed1.png", "ui/buttonRed2.png"};
inline constexpr ButtonLook kCloseButton{"ui/closeTips1.png", "ui/closeTips2.png"};

// What a click calls: a function that takes nothing, or the button.
class OnClick : public std::function<void(CCButton*)> {
public:
    OnClick() = default;
    template <std::invocable<CCButton*> Function>
    OnClick(Function callable) : function(std::move(callable)) {}
    template <std::invocable<> Function>
    OnClick(Function callable) : function([callable](CCButton*) { callable(); }) {}
};

// The game's push button. Its position is the centre of what it shows, and its children count from there.
// It swallows the touches that it claims, at a priority of its own.
class CCButton : public Node {
public:
    static constexpr std::string_view kClickNotification = "BUTTON_CLICK";
    static constexpr int kBackgroundTag = 1000001;
    static constexpr int kImageTag = 1000002;
    static constexpr int kTitleTag = 1000003;

    static CCButton* buttonWithFiles(OnClick onClick, const ButtonLook& look, Code priority);
    // With the overlay, the pressed picture is the normal one under a highlight.
    void initWithFile(OnClick onClick, const ButtonLook& look, Code priority, bool pressOverlay);

    // A switch also sets the button's scale back to 1.
    void setState(ButtonState state);
    ButtonState getState() const { return m_state; }
    void setDisable(bool disabled) { setState(disabled ? ButtonState::Disabled : ButtonState::Normal); }
    bool isDisabled() const { return m_state == ButtonState::Disabled; }

    // The touch area becomes the picture's size, and a normal picture switches to the normal state. Null does nothing.
    void setImageForState(Node* image, ButtonState state);
    // The same from the frames of an atlas, and from files. Empty names are skipped.
    void setImageForState(std::string_view plist, const ButtonLook& frames);
    void setLook(const ButtonLook& look);
    Node* imageForState(ButtonState state) const { return face(state).image; }
    void setBackgroundImageForState(Node* background, ButtonState state);
    Node* backgroundImageForState(ButtonState state) const { return face(state).background; }

    // The title label, made empty if there is none yet.
    TextNode* caption();
    // Lasts through every state that has no title of its own.
    void setCaption(std::string_view text) { caption()->setString(text); }
    void setCaption(std::string_view text, float fontSize);
    void setTitleForState(std::string_view text, ButtonState state);
    const std::optional<std::string>& titleForState(ButtonState state) const { return face(state).title; }
    // Shows only if the state is the current one: a switch does not apply colours.
    void setTitleColorForState(Colour colour, ButtonState state);
    Colour titleColorForState(ButtonState state) const { return face(state).titleColour.value_or(Colour{0, 0, 0}); }
    void setTitleScale(float scale);

    void setOnClick(OnClick onClick) { m_onClick = std::move(onClick); }
    void setButtonPriority(Code priority);
    int getTouchPriority() const { return m_priority; }
    void setClickMusic(bool plays) { m_clickMusic = plays; }
    // Touches leave the state of a toggle alone.
    void setIsToggle(bool toggle) { m_toggle = toggle; }
    bool getIsToggle() const { return m_toggle; }
    // A repeating button that is held down calls again and again, in place of a click.
    void setRepeats(bool repeats) { m_repeats = repeats; }

    // Two free numbers for the owner, besides the id and the tag.
    int getIdx() const { return m_idx; }
    void setIdx(Code idx) { m_idx = idx.value; }
    int getIdxBack() const { return m_idxBack; }
    void setIdxBack(Code idx) { m_idxBack = idx.value; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    struct Face {
        Ref<Node> background;
        Ref<Node> image;
        std::optional<std::string> title;
        std::optional<Colour> titleColour;
    };

    Face& face(ButtonState state);
    const Face& face(ButtonState state) const;
    void setImages(const ButtonLook& look, const std::function<Node*(std::string_view)>& load);
    void replaceChild(Node* child, int z, int tag);
    bool hits(const Touch& touch) const;
    void letGo();
    void callOwner();
    void checkRepeat(float seconds);
    void stopRepeat();

    std::array<Face, 3> m_faces;
    OnClick m_onClick;
    ButtonState m_state = ButtonState::Normal;
    int m_priority = 0;
    int m_idx = 0;
    int m_idxBack = 0;
    float m_heldSeconds = 0;
    bool m_held = false;
    bool m_pressOverlay = false;
    bool m_clickMusic = true;
    bool m_toggle = false;
    bool m_repeats = false;
    bool m_repeatStarted = false;
};

struct ButtonOptions {
    std::optional<std::string> caption{};
    float fontSize = 25;
    Code priority = 0;
    Code id = 0;
    Code idx = 0;
    // Scales the pictures, and neither the caption nor the touch area.
    float pictureScale = 1;
    // The touch area, where it is not the picture's size.
    std::optional<Size> size{};
    bool disabled = false;
    bool pressOverlay = false;
    // With an atlas, the look names its frames.
    std::string_view atlas{};
    // A bitmap font for the caption.
    std::string_view captionFont{};
};

// Neither is ever null. The second shows any node, such as an item icon, or with null nothing at all.
CCButton* getButton(const ButtonLook& look, OnClick onClick, const ButtonOptions& options = {});
CCButton* getButton(Node* face, OnClick onClick, const ButtonOptions& options = {});

// Gives a button the pressed look that shows its normal picture under the pressed one.
CCButton* withLayeredPress(CCButton* button, const ButtonLook& look);

}  // namespace tavik
