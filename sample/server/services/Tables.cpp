/*
 * Fetches rows from four tables through one shared lookup, so that callers get a reference and
 * need no test for a missing row.
 */
#include "server/services/Tables.h"

#include "server/frame/Refusal.h"

namespace tavik::server {
namespace {

template <class Table>
const auto& rowOf(int id) {
    const auto* row = Table::Get()->Find(id);
    if (row == nullptr) {
        // Naming the table and the id shows which lookup failed.
        refuse(std::string(Table::kFile) + " has no id " + std::to_string(id));
    }
    return *row;
}

}  // namespace

const CARDMAPXML& cardRow(int id) {
    return rowOf<CCardMapXML>(id);
}

const SKILLMAPXML& skillRow(int id) {
    return rowOf<CSkillMapXML>(id);
}

const EQUIPMAPXML& equipRow(int id) {
    return rowOf<CEquipMapXML>(id);
}

const PROPSMAPXML& goodsRow(int id) {
    return rowOf<CPropsMapXML>(id);
}

}  // namespace tavik::server
