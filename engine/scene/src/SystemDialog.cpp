#include "engine/SystemDialog.h"

#include <algorithm>
#include <limits>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace tavik {
namespace {

constexpr int kBeforeAllElse = std::numeric_limits<int>::min();
constexpr Size kPanel{560, 300};
constexpr Size kSheet{600, 240};
constexpr float kSheetFoot = 10;
constexpr Size kButton{160, 52};
// Above the text the title, below it the buttons.
constexpr float kAroundText = 160;
constexpr float kTextSize = 20;
constexpr float kSmallestText = 12;
constexpr float kWindowMargin = 20;

// The shade over the game. While it shows, the device's keys are the dialog's: the back key presses its last
// button, as a platform's dialog is cancelled, and the game's screens below hear nothing.
class Shade : public ColourLayer {
public:
    void keyBackClicked() override {
        if (m_back) {
            m_back->activate();
        }
    }

    void setBackButton(MenuItem* button) { m_back = button; }

private:
    Weak<MenuItem> m_back;
};

// A plate of that colour, framed by the rim when the look has one; or the picture, stretched, when it has one.
Node* plate(Colour colour, Size size, const DialogLook& look, std::string_view picture = {}) {
    if (!picture.empty()) {
        if (Node* stretched = nineSlice(picture, size)) {
            stretched->setPositionedByCorner(true);
            return stretched;
        }
    }
    const float rim = look.rimWidth;
    Node* frame = colourLayer(rim > 0 ? look.rim : colour, 255, size);
    if (rim > 0) {
        place(frame, colourLayer(colour, 255, {size.width - 2 * rim, size.height - 2 * rim}), {rim, rim});
    }
    return frame;
}

Node* buttonFace(const std::string& caption, Colour colour, const DialogLook& look, std::string_view picture) {
    Node* face = plate(colour, kButton, look, picture);
    face->setPositionedByCorner(false);
    place(face, label(caption, {.size = 22, .colour = look.caption}), kButton.centre());
    return face;
}

}  // namespace

void showSystemDialog(const std::string& title, const std::string& text, const std::vector<DialogButton>& buttons,
                      const DialogLook& look) {
    auto* dialog = make<Shade>();
    dialog->setColour({0, 0, 0});
    dialog->setOpacity(150);
    dialog->setContentSize(kWindowSize);
    dialog->claimTouches(kBeforeAllElse);
    dialog->setKeysEnabled(true);
    // A long text (a deep folder's path, say) is never cut: the dialog grows up to the window's height, and only
    // past that does the text shrink.
    Size size = look.sheet ? kSheet : kPanel;
    const float tallest = kWindowSize.height - kWindowMargin - (look.sheet ? kSheetFoot : kWindowMargin);
    auto* words = label(
        text, {.size = kTextSize, .box = {size.width - 60, 0}, .vertical = VerticalAlign::Centre, .colour = look.ink});
    for (float fontSize = kTextSize; words->getTextSize().height > tallest - kAroundText && fontSize > kSmallestText;) {
        words->setFontSize(--fontSize);
    }
    size.height = std::clamp(words->getTextSize().height + kAroundText, size.height, tallest);
    const float textRoom = size.height - kAroundText;
    words->setBox({size.width - 60, textRoom});
    const Point corner =
        look.sheet ? Point{kWindowCentre.x - size.centre().x, kSheetFoot} : kWindowCentre - size.centre();
    Node* panel = place(dialog, plate(look.panel, size, look, look.panelPicture), corner);
    const float middle = size.width / 2;
    place(panel, label(title, {.size = 28, .box = {size.width - 40, 36}, .colour = look.title}),
          {middle, size.height - 40});
    if (look.rimWidth > 0) {
        place(panel, colourLayer(look.rim, 160, {size.width - 120, 1}), {60, size.height - 68});
    }
    place(panel, words, {middle, 90 + textRoom / 2});

    auto* menu = place(panel, make<Menu>());
    menu->setTouchPriority(kBeforeAllElse);
    constexpr float kSpacing = kButton.width + 30;
    float x = (size.width - kSpacing * static_cast<float>(buttons.size() - 1)) / 2;
    for (const auto& [caption, action, colour, picture, pressedPicture] : buttons) {
        const auto close = [dialog, then = action] {
            dialog->removeFromParent();
            if (then) {
                then();
            }
        };
        auto* button = place(menu,
                             make<MenuItem>(buttonFace(caption, colour, look, picture),
                                            buttonFace(caption, look.pressed, look, pressedPicture), close),
                             {x, 50});
        dialog->setBackButton(button);
        x += kSpacing;
    }
    director().overlay().addChild(dialog);
}

}  // namespace tavik
