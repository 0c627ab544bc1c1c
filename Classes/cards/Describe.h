#pragma once

#include "engine/Layer.h"

namespace tavik {

// A small box that describes a promotion's material. Its opener removes it.
class CCDescribe : public Layer {
public:
    // Unknown goods leave it empty.
    void getDataLoadUi(int goodsId);
};

}  // namespace tavik
