/*
 * Builds labels and sprites for the screens in one call, choosing between picture file and atlas
 * frame, and between normal and gray, from the arguments.
 */
#include "core/Ui.h"

#include "widgets/GraySprite.h"
#include "widgets/PromptBoxLayer.h"

namespace tavik {

Label* getLabel(std::string_view text, float size, Colour colour, Size box, Align align, std::string_view face) {
    return label(text, {.font = std::string(face), .size = size, .box = box, .align = align, .colour = colour});
}

// Goes down one size at a time and measures again; the label must not be null. A box height of 0
// means no limit, and text of size 14 that stays too tall stops at 12.
Label* fitText(Label* label) {
    constexpr float kSmallestSize = 12;
    const float room = label->getStyle().box.height;
    while (room > 0 && label->getTextSize().height > room && label->getStyle().size > kSmallestSize) {
        label->setFontSize(label->getStyle().size - 1);
    }
    return label;
}

Sprite* getCCSprite(std::string_view name, std::string_view plist, bool gray) {
    if (plist.empty()) {
        return gray ? BYGraySprite::create(name) : sprite(name);
    }
    // The lookup goes by frame name alone, so the atlas is added only when no loaded frame has
    // that name.
    if (!atlases::findFrame(name)) {
        atlases::add(plist);
    }
    if (const FramePtr frame = atlases::findFrame(name); frame && gray) {
        return BYGraySprite::createInitWithSpriteFrame(frame);
    }
    return frameSprite(name);
}

Sprite* graySprite(std::string_view path) {
    return BYGraySprite::create(path);
}

Sprite* flipped(Sprite* picture, bool leftToRight, bool upsideDown) {
    if (picture) {
        picture->setFlipX(leftToRight);
        picture->setFlipY(upsideDown);
    }
    return picture;
}

void prompt(std::string_view text, Colour colour) {
    CPromptBoxLayer::instance(text, colour);
}

}  // namespace tavik
