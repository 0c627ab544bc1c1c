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
constexpr Colour kPaper{244, 244, 246};
constexpr Colour kInk{32, 32, 40};
constexpr Colour kAccent{40, 104, 200};

Node* buttonFace(const std::string& caption, Colour colour) {
    Node* face = colourLayer(colour, 255, kButton);
    face->setPositionedByCorner(false);
    place(face, label(caption, {.size = 22}), kButton.centre());
    return face;
}

}  // namespace

void showSystemDialog(const std::string& title, const std::string& text, const std::vector<DialogButton>& buttons) {
    ColourLayer* dialog = colourLayer({0, 0, 0}, 150);
    dialog->claimTouches(kBeforeAllElse);
    Node* panel = place(dialog, colourLayer(kPaper, 255, kPanel), kWindowCentre - kPanel.centre());
    place(panel, label(title, {.size = 28, .box = {520, 36}, .colour = kInk}), {280, 260});
    place(panel, label(text, {.size = 20, .box = {500, 140}, .vertical = VerticalAlign::Centre, .colour = kInk}),
          {280, 160});

    auto* menu = place(panel, make<Menu>());
    menu->setTouchPriority(kBeforeAllElse);
    constexpr float kSpacing = kButton.width + 30;
    float x = (kPanel.width - kSpacing * static_cast<float>(buttons.size() - 1)) / 2;
    for (const auto& [caption, action] : buttons) {
        const auto close = [dialog, then = action] {
            dialog->removeFromParent();
            if (then) {
                then();
            }
        };
        place(menu, make<MenuItem>(buttonFace(caption, kAccent), buttonFace(caption, kInk), close), {x, 50});
        x += kSpacing;
    }
    director().overlay().addChild(dialog);
}

}  // namespace tavik
