#pragma once

#include "widgets/FlipFrameBase.h"

namespace tavik {

/// Asks whether the player wants to leave the game.
class CExitFrame : public CFlipFrameBase {
public:
    bool init() override;
    void determine() override;
    void clearLayer() override;

private:
    void adjustButtonPos();
    void hintFontUi();
};

}  // namespace tavik
