#pragma once

#include "engine/Layer.h"

namespace tavik {

// Shows the logo until the device has a network, then hands over to the login scene.
class CSplash : public Layer {
public:
    static Scene* scene();

    bool init() override;

private:
    void _checkNet();
    void _gameStart();
};

}  // namespace tavik
