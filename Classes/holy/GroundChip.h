#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// Congratulates on a composed holy monster. No reply leads here at present.
class CGroundChip : public CModalLayer {
public:
    static CGroundChip* create() { return createNode<CGroundChip>(); }

    void receiveHolyId(int monsterId) { m_monsterId = monsterId; }
    void loadUi();

private:
    int m_monsterId = 0;
};

}  // namespace tavik
