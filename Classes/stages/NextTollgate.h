#pragma once

#include "widgets/FlipFrameBase.h"

namespace tavik {

/// Congratulates on a beaten boss, and offers the area that it opened.
class CNextTollgate : public CFlipFrameBase {
public:
    static CNextTollgate* create() { return createNode<CNextTollgate>(); }

    bool init() override;
    void determine() override;

private:
    void loadBaseUi();
};

}  // namespace tavik
