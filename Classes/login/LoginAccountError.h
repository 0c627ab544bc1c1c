#pragma once

#include "widgets/FlipFrameBase.h"

namespace tavik {

/// Says that the game server has refused the account. Its one button ends the game.
class CLoginAccountError : public CFlipFrameBase {
public:
    static constexpr int kTag = 7;

    static CLoginAccountError* create() { return createNode<CLoginAccountError>(); }

    bool init() override;
    void determine() override;

private:
    void _alterUi();
};

}  // namespace tavik
