/*
 * Shows short messages that rise, fade and remove themselves. The public calls turn rows or lines
 * into a drop below the top place, and addBox puts a framed box and its text there, both animated
 * by playAni. The layer stays for further prompts on the same scene; on another scene a new one is
 * made.
 */
#include "widgets/PromptBoxLayer.h"

#include "core/Ui.h"
#include "engine/Director.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPromptZ = 19871;
constexpr int kRowCount = 4;
constexpr float kRowPitch = 70;
constexpr float kLinePitch = 42;

}  // namespace

CPromptBoxLayer& CPromptBoxLayer::onRunningScene() {
    Scene* scene = director().getRunningScene();
    if (current() && current()->getParent() == scene) {
        return *current();
    }
    freeInstance();
    return *createCurrent(scene, kPromptZ);
}

void CPromptBoxLayer::instance(std::string_view text, Colour colour) {
    instance4(text, 1, colour);
}

void CPromptBoxLayer::instance4(std::string_view text, int row, Colour colour) {
    CPromptBoxLayer& layer = onRunningScene();
    if (row >= 1 && row <= kRowCount) {
        // Row 3 drops by 140 and starts at y 335; a row outside 1 to 4 shows nothing.
        layer.addBox(text, kRowPitch * static_cast<float>(row - 1), colour);
    }
}

void CPromptBoxLayer::instance2(const std::array<std::string, 4>& texts, Colour colour) {
    for (std::size_t line = 0; line < texts.size(); ++line) {
        onRunningScene().addBox(texts[line], kLinePitch * static_cast<float>(line), colour);
    }
}

void CPromptBoxLayer::instance3(const std::array<std::string, 10>& texts, Colour colour) {
    CPromptBoxLayer& layer = onRunningScene();
    for (std::size_t line = 0; line < texts.size(); ++line) {
        // An empty text is left out but keeps its place: the third line starts at y 391 with or
        // without the second.
        if (!texts[line].empty()) {
            layer.addBox(texts[line], kLinePitch * static_cast<float>(line), colour);
        }
    }
}

void CPromptBoxLayer::addBox(std::string_view text, float drop, Colour colour) {
    constexpr Size kBox{480, 70};
    const Point at{480, 475 - drop};
    Node* box = place(this, nineSlice("ui/loadbg.png", kBox), at);
    addCorners(box, kBox, true);
    // The text is a child of the layer, not of the box, so it needs its own action and shows even
    // without the box's picture.
    playAni(box, place(this, fitText(getLabel(text, 23, colour, {500, 30})), at));
}

void CPromptBoxLayer::playAni(Node* box, Node* words) {
    const Action appear = sequence(fadeIn(0.2f), delay(1));
    const Action rise = moveBy(0.2f, {0, 65});
    const auto play = [](Node* node, const Action& action) {
        node->setOpacity(0);
        node->run(action);
    };
    // This takes 1.6 s: 1.2 for appearing and waiting, with the first rise inside them, then 0.2
    // each for the second rise and the fade.
    const Action life = sequence(spawn(rise, appear), rise, fadeOut(0.2f), removeSelf());
    play(words, life);
    if (box) {
        play(box, life);
        for (Node* corner : box->getChildren()) {
            // The corners move and vanish with the box, so they only fade, and are gone after 1.4
            // s, when the box begins its own fade.
            play(corner, sequence(appear, fadeOut(0.2f)));
        }
    }
}

}  // namespace tavik
