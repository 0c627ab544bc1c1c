#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// Says that a box was empty.
class CBoxNoneStuff : public CModalLayer {
public:
    bool init() override;
    void clearLayer() override;
};

}  // namespace tavik
