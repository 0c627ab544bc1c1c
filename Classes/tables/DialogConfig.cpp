/*
 * Collects a talk in m_open from its Tollgate start tag through its Talk lines, and stores it when
 * the end tag comes. Nothing reaches the table before that.
 */
#include <optional>

#include "tables/DialogConfig.h"

#include "tables/XmlRow.h"

namespace tavik {

void CDialogConfig::startElement(const XmlRow& row) {
    if (row.name() == "Tollgate") {
        const std::optional<int> id = row.named("id").key<int>();
        // A refused id leaves m_open empty, so the talk's lines are skipped and its end tag stores
        // nothing.
        m_open = id ? std::optional(DIALOGCONFIG{.id = *id, .background = "scene/" + row.at(2).text(), .lines = {}})
                    : std::nullopt;
    } else if (row.name() == "Talk" && m_open) {
        m_open->lines.push_back({.type = TalkType{row.named("type").whole()},
                                 .image = row.named("image").text(),
                                 .name = row.named("name").text(),
                                 .quality = row.named("qua").whole(),
                                 .text = row.named("text").text()});
    }
}

void CDialogConfig::endElement(std::string_view name) {
    if (name == "Tollgate" && m_open) {
        store(m_open->id, *m_open);
        m_open.reset();
    }
}

void CDialogConfig::endFile() {
    KeyedTable::endFile();
    // A talk still open when the file ends is discarded, so it cannot take lines from a later
    // file.
    m_open.reset();
}

}  // namespace tavik
