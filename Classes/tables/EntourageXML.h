#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

// One helper slot of a card.
struct HELPERALLOT {
    int cardId = 0;  // the helper that the slot takes
    int slotCode = 0;
    int attributeKind = 0;
    int attributeValue = 0;
};

struct CARDHELPERALLOT {
    std::uint16_t count = 0;  // as the file states it; a damaged file may give fewer slots
    std::vector<HELPERALLOT> allots;
};

// The helper slots of each hero, by the card's vocation code.
class CEntourageXML : public KeyedTable<int, CARDHELPERALLOT>, public SharedTable<CEntourageXML> {
public:
    static constexpr std::string_view kFile = "entourage-string.xml";

    const CARDHELPERALLOT* findHelperAllot(std::int64_t vocation) const { return Find(vocation); }

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
