#include "engine/SystemDialog.h"

#include <limits>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace tavik {
namespace {

constexpr int kBeforeAllElse = std::numeric_limits<int>::min();
constexpr Size kPanel{560, 300};
constexpr Size kSheet{600, 240};
constexpr float kSheetFoot = 10;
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
    const Size size = look.sheet ? kSheet : kPanel;
    const Point corner =
        look.sheet ? Point{kWindowCentre.x - kSheet.centre().x, kSheetFoot} : kWindowCentre - kPanel.centre();
    Node* panel = place(dialog, plate(look.panel, size, look), corner);
    const float middle = size.width / 2;
    place(panel, label(title, {.size = 28, .box = {size.width - 40, 36}, .colour = look.title}),
          {middle, size.height - 40});
    if (look.rimWidth > 0) {
        place(panel, colourLayer(look.rim, 160, {size.width - 120, 1}), {60, size.height - 68});
    }
    const float textRoom = size.height - 160;
    place(
        panel,
        label(text,
              {.size = 20, .box = {size.width - 60, textRoom}, .vertical = VerticalAlign::Centre, .colour = look.ink}),
        {middle, 90 + textRoom / 2});

    auto* menu = place(panel, make<Menu>());
    menu->setTouchPriority(kBeforeAllElse);
    constexpr float kSpacing = kButton.width + 30;
    float x = (size.width - kSpacing * static_cast<float>(buttons.size() - 1)) / 2;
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
