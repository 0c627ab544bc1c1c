#pragma once

#include <string_view>

#include "widgets/LayerMask.h"

namespace tavik {

// A guiding character and what it says.
struct GuideSpeech {
    std::string_view textKey{};
    Point npcAt{};
    Point boxAt{};
    bool flip = false;
};

// A full tutorial step: the marked spot, the character of that picture, and its speech box.
void SprogPilot(Node* parent, Point target, HandSide side, std::string_view npcPicture, const GuideSpeech& speech);
void removeSprogPilot(Node* parent);

// The light hint: a bobbing hand and, given a text key, the guide with a speech box on `boxParent`.
void feebleGuide(Node* parent, Point handAt, float handDegrees, Node* boxParent = nullptr,
                 const GuideSpeech& speech = {});

enum class GuideTag { HintHand = 9997, HintNpc, HintBox, StepMask = 99997, StepNpc, StepBox };

}  // namespace tavik
