#pragma once

#include "engine/Layer.h"

namespace tavik {

/// The row of players whom the server recommends as friends.
class CRecommendListUi : public Layer {
public:
    bool init() override;

private:
    void loadList();
};

}  // namespace tavik
