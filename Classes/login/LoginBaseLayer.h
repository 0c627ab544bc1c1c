#pragma once

#include "engine/Layer.h"

namespace tavik {

/// A panel on which the back key asks whether to leave the game.
class CLoginBaseLayer : public Layer {
public:
    /// The touch priority of the panels' buttons.
    static constexpr int kButtonPriority = 2;

    explicit CLoginBaseLayer(bool inMainScene = false) : m_inMainScene(inMainScene) {}

    bool init() override;
    void keyBackClicked() override;

private:
    bool m_inMainScene;
};

}  // namespace tavik
