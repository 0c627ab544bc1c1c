#pragma once

#include "engine/Layer.h"

namespace tavik {

/// The splash around the start of a battle. It takes no touches.
class COpenFightLayer : public Layer {
public:
    static constexpr int kZ = 128;

    static COpenFightLayer* create() { return createNode<COpenFightLayer>(); }
    /// How long the battle holds its own entry back for the opening.
    static constexpr float introDelay(bool boss) { return boss ? 2.0f : 1.4f; }

    /// Clears from black under the versus or the boss pictures, and then removes itself.
    void Open(bool boss);
    /// Fades to black, and stays.
    void Close();

private:
    void showVersus();
    void showBoss();
    void PlayParticle();
    void OnPlayEnd() { removeFromParent(); }
};

}  // namespace tavik
