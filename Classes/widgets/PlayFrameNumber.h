#pragma once

#include <string_view>

#include "engine/Node.h"

namespace tavik {

// Plays a frame sequence of the effect table, whose atlas must be loaded. An unknown effect leaves the node empty.
class CPlayFrameNumber : public Node {
public:
    static CPlayFrameNumber* create() { return make<CPlayFrameNumber>(); }

    // Unless it plays for ever, the node removes itself after the last loop.
    void playEffect(std::string_view name, unsigned loops, bool forever);
    void playEndRemove() { removeFromParent(); }
    // Fades the frames.
    void setOpacity(int opacity) override;
};

}  // namespace tavik
