/*
 * Passes rows that begin with an id attribute to storeColumns. The fields are listed without
 * column names, so a change to their order changes what each receives.
 */
#include "tables/EquipMapXML.h"

namespace tavik {

void CEquipMapXML::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    storeColumns(row, &EQUIPMAPXML::name, &EQUIPMAPXML::mainAttribute, &EQUIPMAPXML::hp, &EQUIPMAPXML::attack,
                 &EQUIPMAPXML::defence, &EQUIPMAPXML::growth, &EQUIPMAPXML::iconName, &EQUIPMAPXML::price,
                 &EQUIPMAPXML::quality, &EQUIPMAPXML::description, &EQUIPMAPXML::setText, &EQUIPMAPXML::setId);
}

}  // namespace tavik
