#pragma once

#include "town/BuildingUpgrade.h"

namespace tavik {

/// Offers the next level of the pavilion, as the server last described it.
class CTreeUpLvUI : public CBuildingUpgrade {
public:
    bool init() override;

private:
    void upgrade() override;
};

}  // namespace tavik
