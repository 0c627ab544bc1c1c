#pragma once

#include "town/BuildingUpgrade.h"

namespace tavik {

/// Offers the next level of the pavilion, as the server last described it.
class CTreeUpLvUI : public CBuildingUpgrade {
public:
    bool init() override;
    /// Closes like `exit`, but keeps the town covered for two seconds more.
    void updataUI();

private:
    void upgrade() override;
};

}  // namespace tavik
