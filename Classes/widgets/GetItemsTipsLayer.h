#pragma once

#include "engine/Layer.h"
#include "widgets/Single.h"

namespace tavik {

// An empty panel that blocks the screen until `freeInstance`. Its OK button does nothing.
class CGetItemsTipsLayer : public Layer, public Single<CGetItemsTipsLayer> {
public:
    static CGetItemsTipsLayer* instance();

    bool init() override;
};

}  // namespace tavik
