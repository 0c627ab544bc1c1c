/*
 * Declares the dialog that raises the altar's level: fill it through getData(), then build its
 * panel with loadNoneStuffUi().
 */
#pragma once

#include <cstdint>

#include "widgets/Modal.h"

namespace tavik {

class CPackage;

/// Offers the altar's next level.
class CUpAltarLv : public CModalLayer {
public:
    static CUpAltarLv* create() { return createNode<CUpAltarLv>(); }

    void getData(CPackage& in);
    void loadNoneStuffUi();

private:
    void requestUplv();

    int m_neededLevel = 0;
    std::uint32_t m_cost = 0;
    int m_altarLevel = 0;
};

}  // namespace tavik
