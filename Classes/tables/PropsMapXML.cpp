/*
 * Passes each "prop" row to storeColumns() with a field list whose order has to match the file's
 * columns.
 */
#include "tables/PropsMapXML.h"

namespace tavik {

void CPropsMapXML::startElement(const XmlRow& row) {
    if (row.name() != "prop") {
        return;
    }
    storeColumns(row, &PROPSMAPXML::name, &PROPSMAPXML::kind, &PROPSMAPXML::effectValue, &PROPSMAPXML::iconName,
                 &PROPSMAPXML::subKind, &PROPSMAPXML::quality, &PROPSMAPXML::description);
}

}  // namespace tavik
