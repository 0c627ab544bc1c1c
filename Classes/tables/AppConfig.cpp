#include "tables/AppConfig.h"

#include <cstdint>

#include "tables/XmlRow.h"

namespace tavik {

void CAppConfig::startElement(const XmlRow& row) {
    if (row.name() == "Connect") {
        m_server = row.named("server").text();
        m_port = static_cast<std::uint16_t>(row.named("port").exactly(0, UINT16_MAX));
    }
}

}  // namespace tavik
