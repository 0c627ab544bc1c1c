#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

struct PROPSMAPXML {
    int id = 0;
    std::string name;
    std::uint16_t kind = 0;
    std::uint16_t effectValue = 0;  // what using it gives, such as stamina
    std::string iconName;           // its folder depends on the kind and the sub-kind
    int subKind = 0;                // what a fragment builds: 1 goods, 2 skill, 3 equipment
    std::uint16_t quality = 0;
    std::string description;
};

// All goods, with the souls, holy-monster chips and fragments.
class CPropsMapXML : public KeyedTable<int, PROPSMAPXML>, public SharedTable<CPropsMapXML> {
public:
    static constexpr std::string_view kFile = "props-string.xml";

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
