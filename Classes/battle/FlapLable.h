#pragma once

#include <string_view>

#include "engine/Label.h"

namespace tavik {

inline constexpr std::string_view kDamageFont = "fonts/font-num.fnt";
inline constexpr std::string_view kHealingFont = "fonts/font-num1.fnt";

/// Bitmap-font numbers, and the motion with which they pop up over a card.
class CFlapLable {
public:
    /// Null when the font is missing. Until it is run it is a plain label.
    static BitmapLabel* Create(std::string_view text, std::string_view fontFile, Colour colour = {});
    /// Floats a number that has been placed, and removes it 0.9 s after the wait. Null does nothing.
    static void run(Node* number, float wait = 0, float yOffset = 0);

private:
    static void OnPlayEnd(Node* number);
};

/// The number of a critical hit, on its picture.
class CFlapLableCrit : public Node {
public:
    /// Null when the picture or the font is missing.
    static CFlapLableCrit* Create(std::string_view picture, std::string_view text, std::string_view fontFile,
                                  Colour colour = {});

    void setOpacity(int opacity) override;

private:
    Ref<Node> m_picture;
    Ref<Node> m_number;
};

}  // namespace tavik
