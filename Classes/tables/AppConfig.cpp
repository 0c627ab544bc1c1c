#include "tables/AppConfig.h"

#include <cstdint>
#include <optional>

#include "tables/XmlRow.h"

namespace tavik {

void CAppConfig::startElement(const XmlRow& row) {
    if (row.name() == "Connect") {
        m_server = row.named("server").text();
        // Port 0 reaches no server, so it is refused with the rest.
        const std::optional<std::int64_t> port = row.named("port").exactly(1, UINT16_MAX, "47100");
        m_port = static_cast<std::uint16_t>(port.value_or(0));
        m_portRefused = !port;
    }
}

}  // namespace tavik
