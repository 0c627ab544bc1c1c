#include "tables/EctypeXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CEctypeXML::startElement(const XmlRow& row) {
    if (row.name() == "ECTYPEID") {
        const int id = row.at(1).whole();
        store(id, {.id = id, .picture = row.at(2).text(), .description = row.at(3).text(), .drops = {}});
    } else if (row.name() == "GOODS" && current()) {
        current()->drops.push_back(row.at(1).whole());
    }
}

}  // namespace tavik
