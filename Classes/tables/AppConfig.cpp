#include "tables/AppConfig.h"

#include "tables/XmlRow.h"

namespace tavik {

void CAppConfig::startElement(const XmlRow& row) {
    if (row.name() == "Connect") {
        m_server = row.named("server").text();
        m_port = row.named("port").u16();
    }
}

}  // namespace tavik
