#pragma once

#include "cards/ForgePicker.h"

namespace tavik {

/// The spare cards, to the left of the refinery.
class CForgeCardList : public CForgePicker {
public:
    CForgeCardList() : CForgePicker({0, 10}) {}

private:
    std::vector<Item> getData() const override;
    const char* refusalKey(CForgeMonster& refinery) const override;
};

}  // namespace tavik
