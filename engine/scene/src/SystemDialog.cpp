#include "engine/SystemDialog.h"

#include <limits>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace tavik {
namespace {

constexpr int kBeforeAllElse = std::numeric_limits<int>::min();
constexpr Size kPanel{560, 300};
constexpr Size kButton{160, 52};

// A plate of that colour, framed by the rim when the look has one.
Node* plate(Colour colour, Size size, const DialogLook& look) {
    const float rim = look.rimWidth;
    Node* frame = colourLayer(rim > 0 ? look.rim : colour, 255, size);
    if (rim > 0) {
        place(frame, colourLayer(colour, 255, {size.width - 2 * rim, size.height - 2 * rim}), {rim, rim});
    }
    return frame;
}

Node* buttonFace(const std::string& caption, Colour colour, const DialogLook& look) {
    Node* face = plate(colour, kButton, look);
    face->setPositionedByCorner(false);
    place(face, label(caption, {.size = 22, .colour = look.caption}), kButton.centre());
    return face;
}

}  // namespace

void showSystemDialog(const std::string& title, const std::string& text, const std::vector<DialogButton>& buttons,
                      const DialogLook& look) {
    ColourLayer* dialog = colourLayer({0, 0, 0}, 150);
    dialog->claimTouches(kBeforeAllElse);
    Node* panel = place(dialog, plate(look.panel, kPanel, look), kWindowCentre - kPanel.centre());
    place(panel, label(title, {.size = 28, .box = {520, 36}, .colour = look.title}), {280, 260});
    if (look.rimWidth > 0) {
        place(panel, colourLayer(look.rim, 160, {440, 1}), {60, 232});
    }
    place(panel, label(text, {.size = 20, .box = {500, 140}, .vertical = VerticalAlign::Centre, .colour = look.ink}),
          {280, 160});

    auto* menu = place(panel, make<Menu>());
    menu->setTouchPriority(kBeforeAllElse);
    constexpr float kSpacing = kButton.width + 30;
    float x = (kPanel.width - kSpacing * static_cast<float>(buttons.size() - 1)) / 2;
    for (const auto& [caption, action, colour] : buttons) {
        const auto close = [dialog, then = action] {
            dialog->removeFromParent();
            if (then) {
                then();
            }
        };
        place(menu, make<MenuItem>(buttonFace(caption, colour, look), buttonFace(caption, look.pressed, look), close),
              {x, 50});
        x += kSpacing;
    }
    director().overlay().addChild(dialog);
}

}  // namespace tavik
