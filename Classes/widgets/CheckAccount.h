#pragma once

#include "engine/Layer.h"

namespace tavik {

// A bare panel with a password field and a button that logs in to the chosen game server.
class CCheckAccount : public Layer {
public:
    bool init() override;

private:
    static void _checkAccount();
};

}  // namespace tavik
