/*
 * Places tutorial pictures on a parent and marks them with tags, by which they are found again for
 * removal. `SprogPilot` shows a full step with a mask, and `feebleGuide` a light hint whose speech
 * is optional.
 */
#include "widgets/Guide.h"

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr std::string_view kHand = "guide/pilot.png";
constexpr int kStepZ = 128;
constexpr int kHintZ = 100000;

// The full step and the light hint word their boxes in different faces, and only the hint tags its text.
Node* speechBox(const GuideSpeech& speech, Point textAt, std::string_view face, const Placement& words = {}) {
    // The text is a child of the box, so it goes when the box is removed.
    Sprite* box = flipped(sprite("guide/msgbox.png"), speech.flip);
    place(box, getLabel(text(speech.textKey), 24, kCream, {330, 330}, Align::Left, face), textAt, words);
    return box;
}

void removeTagged(Node* parent, std::initializer_list<GuideTag> tags) {
    if (parent) {
        for (const GuideTag tag : tags) {
            parent->removeChildByTag(tag);
        }
    }
}

}  // namespace

// Nothing here removes an earlier step with the same tags, so call `removeSprogPilot` before
// showing the next. The three nodes share one z and are drawn in the order of these lines, with
// the speech box on top.
void SprogPilot(Node* parent, Point target, HandSide side, std::string_view npcPicture, const GuideSpeech& speech) {
    place(parent, CLayerMask::Create(kHand, target, side), {}, {.z = kStepZ, .tag = GuideTag::StepMask});
    place(parent, flipped(sprite(npcPicture), speech.flip), speech.npcAt, {.z = kStepZ, .tag = GuideTag::StepNpc});
    place(parent, speechBox(speech, {230, 40}, kHelvetica), speech.boxAt, {.z = kStepZ, .tag = GuideTag::StepBox});
}

void removeSprogPilot(Node* parent) {
    removeTagged(parent, {GuideTag::StepMask, GuideTag::StepNpc, GuideTag::StepBox});
}

void feebleGuide(Node* parent, Point handAt, float handDegrees, Node* boxParent, const GuideSpeech& speech) {
    Node* hand =
        place(parent, sprite(kHand), handAt, {.z = kHintZ, .tag = GuideTag::HintHand, .rotation = handDegrees});
    // Half a second up by 30 and half a second back, without end.
    const Action lift = moveBy(0.5f, {0, 30});
    animate(hand, repeatForever(sequence(lift, lift.reverse())));
    // Without a text key the hand is the whole hint, and `boxParent` may stay null. With one, the
    // character and the box hang on `boxParent`, so removing the hint can involve two parents.
    if (speech.textKey.empty()) {
        return;
    }
    place(boxParent, flipped(sprite("guide/pilotnpc1.png"), speech.flip), speech.npcAt,
          {.z = kHintZ, .tag = GuideTag::HintNpc});
    place(boxParent, speechBox(speech, {215, 43}, kArial, {.z = 1, .tag = 1}), speech.boxAt,
          {.z = kHintZ + 1, .tag = GuideTag::HintBox});
}

}  // namespace tavik
