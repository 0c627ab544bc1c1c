/*
 * Passes each "skill" row to storeColumns(); the order of the field list ties columns to fields,
 * so change both together.
 */
#include "tables/SkillMapXML.h"

namespace tavik {

void CSkillMapXML::startElement(const XmlRow& row) {
    if (row.name() != "skill") {
        return;
    }
    storeColumns(row, &SKILLMAPXML::name, &SKILLMAPXML::strength, &SKILLMAPXML::typeText, &SKILLMAPXML::iconName,
                 &SKILLMAPXML::startingExp, &SKILLMAPXML::quality, &SKILLMAPXML::triggerText,
                 &SKILLMAPXML::extraEffectId);
}

}  // namespace tavik
