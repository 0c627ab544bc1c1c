#pragma once

#include "engine/Layer.h"

namespace tavik {

/// Dims the screen and takes its touches for as long as the host shows the announcements.
class CGameNotice : public Layer {
public:
    static constexpr int kZ = 10000;
    static constexpr int kTag = 9900;

    static CGameNotice* create() { return createNode<CGameNotice>(); }

    bool init() override;
    void update(float seconds) override;
    void closeSelf();
};

}  // namespace tavik
