#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

// A fate: the bonus a card gets while its partners stand in the line-up.
struct IDALLOTDATA {
    int id = 0;
    std::string name;
    std::string partnersCaption;
    std::string partners;
    std::string bonusCaption;
    std::string bonus;
};

// The fates. Each is six double-quoted fields in an element's text.
class CCAllotTeamWork : public KeyedTable<int, IDALLOTDATA>, public SharedTable<CCAllotTeamWork> {
public:
    static constexpr std::string_view kFile = "allot.xml";

    const IDALLOTDATA* find(std::int64_t id) const { return Find(id); }

private:
    void textHandler(std::string_view characters, std::string_view file) override;
};

}  // namespace tavik
