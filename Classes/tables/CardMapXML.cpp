/*
 * Hands each row whose first attribute is id to storeColumns, with the fields to fill. Member
 * pointers carry no column names, so the order of this list matters, not that of the struct.
 */
#include "tables/CardMapXML.h"

namespace tavik {

void CCardMapXML::startElement(const XmlRow& row) {
    if (!row.firstAttributeIs("id")) {
        return;
    }
    storeColumns(row, &CARDMAPXML::name, &CARDMAPXML::quality, &CARDMAPXML::maxQuality, &CARDMAPXML::hp,
                 &CARDMAPXML::attack, &CARDMAPXML::defence, &CARDMAPXML::potential, &CARDMAPXML::potentialCap,
                 &CARDMAPXML::introduction, &CARDMAPXML::pictureName, &CARDMAPXML::iconName, &CARDMAPXML::innateSkillId,
                 &CARDMAPXML::nextCardId, &CARDMAPXML::fateIds, &CARDMAPXML::vocation, &CARDMAPXML::attackStyle);
}

}  // namespace tavik
