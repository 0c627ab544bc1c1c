/*
 * Reads tutorials as a "Pilot" row followed by its "Guider" rows, each of which appends a step to
 * the current tutorial. Steps therefore keep file order, and findStep() looks them up by that
 * order, counting from 0.
 */
#include <optional>

#include "tables/NewPilotData.h"

#include "tables/XmlRow.h"

namespace tavik {

namespace {

Point namedPoint(const XmlRow& row, const std::string& name) {
    return {row.named(name + "X").wholeAsReal(), row.named(name + "Y").wholeAsReal()};
}

}  // namespace

const NEWPILOTDATA* CNewPilotData::findStep(int pilotId, int index) const {
    const ONEPILOT* pilot = Find(pilotId);
    // The sign is tested before the cast below, which would turn -1 into a huge index.
    if (!pilot || index < 0 || index >= std::ssize(pilot->steps)) {
        return nullptr;
    }
    return &pilot->steps[static_cast<std::size_t>(index)];
}

void CNewPilotData::startElement(const XmlRow& row) {
    if (row.name() == "Pilot") {
        // A missing "id" reads as key 0; only a number that does not fit an int is refused.
        if (const std::optional<int> id = row.named("id").key<int>()) {
            store(*id, {});
        } else {
            forget();
        }
    } else if (row.name() == "Guider" && current()) {
        // Coordinates are whole numbers, so "12.7" gives 12.
        current()->steps.push_back({.guidePoint = namedPoint(row, "guider"),
                                    .guideMirrored = row.named("guiderTurn").whole() == 1,
                                    .panelPoint = namedPoint(row, "panel"),
                                    .panelMirrored = row.named("panelTurn").whole() == 1,
                                    .cursorPoint = namedPoint(row, "cursor"),
                                    .direction = ArrowDirection{row.named("direction").whole()},
                                    .description = row.named("discription").text()});
    }
}

}  // namespace tavik
