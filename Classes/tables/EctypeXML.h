#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

struct ECTYPECELL {
    int id = 0;
    std::string picture;      // shown as "tollgate/<picture>.png"
    std::string description;  // "%s" marks a line break
    std::vector<int> drops;   // equipment ids
};

// The team dungeons. The game scene owns this table and loads it on first need.
class CEctypeXML : public KeyedTable<int, ECTYPECELL> {
public:
    static constexpr std::string_view kFile = "ectype.xml";

    const ECTYPECELL* findEctypeData(std::int64_t id) const { return Find(id); }

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
