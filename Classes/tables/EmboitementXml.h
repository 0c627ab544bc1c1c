#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

// One bonus of an equipment set.
struct EMBOITEMENTCELL {
    int attributeKind = 0;
    int piecesNeeded = 0;
    int value = 0;
};

// The bonuses of each equipment set.
class CEmboitementXml : public KeyedTable<int, std::vector<EMBOITEMENTCELL>>, public SharedTable<CEmboitementXml> {
public:
    static constexpr std::string_view kFile = "equipmentset-string.xml";

    const std::vector<EMBOITEMENTCELL>* findEmboitemenByKey(std::int64_t setId) const { return Find(setId); }

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
