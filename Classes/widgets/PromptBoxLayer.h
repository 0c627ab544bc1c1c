#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Layer.h"
#include "widgets/Single.h"

namespace tavik {

// The floating prompts: each rises, stays a second and fades. They take no touches, and those of one row overlap.
class CPromptBoxLayer : public Layer, public Single<CPromptBoxLayer> {
public:
    static void instance(std::string_view text, Colour colour = {});
    // On one of the rows 1 to 4, counted from the top.
    static void instance4(std::string_view text, int row, Colour colour = {});
    // One below the other. Of the ten, the empty ones leave a gap.
    static void instance2(const std::array<std::string, 4>& texts, Colour colour = {});
    static void instance3(const std::array<std::string, 10>& texts, Colour colour = {});

private:
    static CPromptBoxLayer& onRunningScene();
    void addBox(std::string_view text, float drop, Colour colour);
    void playAni(Node* box, Node* words);
};

}  // namespace tavik
