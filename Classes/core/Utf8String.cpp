/*
 * Fills a map from key to text out of the "string" elements of XML and looks texts up in it.
 */
#include "core/Utf8String.h"

#include "engine/Assets.h"
#include "tables/XmlRow.h"

namespace tavik {

std::string CUtf8String::Find(std::string_view key) const {
    const auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        assets::reportMiss("text", key);
        return "null";
    }
    return found->second;
}

void CUtf8String::startElement(const XmlRow& row) {
    if (row.name() == "string") {
        // A key that occurs again replaces the earlier text.
        m_texts[row.named("key").text()] = row.named("value").text();
    }
}

}  // namespace tavik
