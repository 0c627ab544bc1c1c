/*
 * Reads three kinds of element: the entries per map section, the stamina cost and the dungeon
 * entries themselves. Values are taken by position, so the order of the attributes matters.
 */
#include <optional>

#include "tables/EctypeEntryData.h"

#include <algorithm>

#include "tables/XmlRow.h"

namespace tavik {

void CEctypeEntryData::startElement(const XmlRow& row) {
    if (row.name() == "Number") {
        // The first value is the count, so a row of 4 values that claims 5 sections yields 3. A
        // negative count yields none.
        const int sections = std::min(row.at(1).whole(), row.size() - 1);
        for (int section = 0; section < sections; ++section) {
            m_entriesBySection.push_back(row.at(section + 2).whole());
        }
    } else if (row.name() == "Tili") {
        m_staminaCost = row.at(1).whole();
    } else if (row.name() == "Entry") {
        const std::optional<int> id = row.at(3).key<int>();
        if (!id) {
            return forget();
        }
        store(*id, {.position = {row.at(1).real(), row.at(2).real()},
                    .id = *id,
                    .level = row.at(4).whole(),
                    .nameAbove = row.at(6).whole() == 1});
    }
}

}  // namespace tavik
