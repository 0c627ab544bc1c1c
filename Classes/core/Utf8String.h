#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tables/XmlTable.h"

namespace tavik {

// Every text that the player sees, by key. Screens read it through text() and format() of core/Text.h.
class CUtf8String : public XmlTable, public SharedTable<CUtf8String> {
public:
    static constexpr std::string_view kAccountFile = "utf8-account.xml";
    static constexpr std::string_view kFile = "utf8-string.xml";

    CUtf8String() : XmlTable(Root::SkipEachTime) {}

    // The text of `key`, or "null" when the table has none.
    std::string Find(std::string_view key) const;

private:
    void startElement(const XmlRow& row) override;

    std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace tavik
