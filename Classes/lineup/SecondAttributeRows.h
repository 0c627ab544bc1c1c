#pragma once

#include "core/CardRules.h"
#include "lineup/LineupRules.h"
#include "widgets/AttributeRows.h"

namespace tavik {

// All nine second attributes, with 0 for those that the list lacks.
inline std::vector<AttributeRow> secondAttributeRows(std::span<const CARDSECONDATTRIBUTE> attributes) {
    const auto values = secondAttributeValues(attributes);
    std::vector<AttributeRow> rows;
    rows.reserve(kSecondAttributeCount);
    for (int row = 0; row < kSecondAttributeCount; ++row) {
        rows.push_back({getTwoAttribute(secondAttribute(row), true), std::to_string(values[row])});
    }
    return rows;
}

}  // namespace tavik
