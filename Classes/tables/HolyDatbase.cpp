/*
 * Builds each monster from a run of rows: "holyMonster" opens a record, "describe" and "effect"
 * fill it, and "insert" brings the id that lets it be stored. Altar texts go straight to their own
 * list in file order.
 */
#include <optional>

#include "tables/HolyDatbase.h"

#include "engine/Log.h"
#include "tables/XmlRow.h"

namespace tavik {

void CHolyDatbase::startElement(const XmlRow& row) {
    if (row.size() == 0) {
        return;
    }
    const XmlValue value = row.at(1);
    if (row.name() == "predella" || row.name() == "altar") {
        m_altarTexts.push_back(value.text());
    } else if (row.name() == "holyMonster") {
        m_open = MONSTERDATA{.id = 0, .name = value.text(), .description = {}, .effects = {}};
    } else if (m_open && row.name() == "describe") {
        m_open->description = value.text();
    } else if (m_open && row.name() == "effect") {
        m_open->effects.push_back(value.text());
    } else if (m_open && row.name() == "insert") {
        if (const std::optional<int> id = value.key<int>()) {
            m_open->id = *id;
            storeUnlessPresent(m_open->id, *m_open);
        }
        // Closed even when the id was refused, so stray rows cannot alter it.
        m_open.reset();
    }
}

void CHolyDatbase::cannotStart() {
    logLine("加载神兽配置失败！");
}

}  // namespace tavik
