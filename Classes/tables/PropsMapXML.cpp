#include <optional>

#include "tables/PropsMapXML.h"

#include "tables/XmlRow.h"

namespace tavik {

void CPropsMapXML::startElement(const XmlRow& row) {
    if (row.name() != "prop") {
        return;
    }
    const std::optional<int> id = row.at(1).key<int>();
    if (!id) {
        return forget();
    }
    store(*id, {.id = *id,
                .name = row.at(2).text(),
                .kind = row.at(3).u16(),
                .effectValue = row.at(4).u16(),
                .iconName = row.at(5).text(),
                .subKind = row.at(6).whole(),
                .quality = row.at(7).u16(),
                .description = row.at(8).text()});
}

}  // namespace tavik
