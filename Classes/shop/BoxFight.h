#pragma once

#include "engine/Layer.h"

namespace tavik {

/// Announces the monster that a box held. The only way on is to fight it.
class CBoxFight : public Layer {
public:
    bool init() override;

private:
    static void fightRequest();
};

}  // namespace tavik
