#pragma once

#include "engine/Sprite.h"

namespace tavik {

// A sprite in grey tones, for what is locked or not owned. Its colour and opacity have no effect.
class BYGraySprite : public Sprite {
public:
    BYGraySprite();

    // Null when the picture is missing.
    static BYGraySprite* create(std::string_view path);
    static BYGraySprite* createInitWithSpriteFrame(const FramePtr& frame);
};

}  // namespace tavik
