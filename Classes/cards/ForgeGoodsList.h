#pragma once

#include "cards/ForgePicker.h"

namespace tavik {

/// The souls, to the right of the refinery, each with the count that is left to pick.
class CForgeGoodsList : public CForgePicker {
public:
    CForgeGoodsList() : CForgePicker({708, 10}) {}

private:
    std::vector<Item> getData() const override;
    const char* refusalKey(CForgeMonster& /*refinery*/) const override { return "J_DDAOZDDJ"; }
    void decorate(CCButton* button, const Item& item) const override;
    Refinery_ unitOf(const Item& item) const override;
};

}  // namespace tavik
