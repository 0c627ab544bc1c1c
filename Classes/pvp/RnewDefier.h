#pragma once

#include "data/DefierData.h"
#include "widgets/FlipFrameBase.h"

namespace tavik {

// Asks before the arena's challengers are dealt anew.
class CRnewDefier : public CFlipFrameBase {
public:
    explicit CRnewDefier(const DEFIEROTHERDATA& standing) : m_standing(standing) {}

    bool init() override;
    void determine() override;

private:
    void _loadOtherUi();

    DEFIEROTHERDATA m_standing;
};

}  // namespace tavik
