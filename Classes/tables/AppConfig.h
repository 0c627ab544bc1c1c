#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

// Where the account server is. The file's screen and formation values have no reader and are not kept.
class CAppConfig : public XmlTable, public SharedTable<CAppConfig> {
public:
    static constexpr std::string_view kFile = "AppConfig.xml";

    CAppConfig() : XmlTable(Root::SkipEachTime) {}

    const std::string& server() const { return m_server; }
    std::uint16_t port() const { return m_port; }
    // Whether the file wrote a port that was refused, and named: its 0 is no port to try.
    bool portRefused() const { return m_portRefused; }

private:
    void startElement(const XmlRow& row) override;

    std::string m_server;
    std::uint16_t m_port = 0;
    bool m_portRefused = false;
};

}  // namespace tavik
