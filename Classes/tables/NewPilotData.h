#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// Which way the tutorial's arrow points.
enum class ArrowDirection { Up = 1, Down = 2, Left = 3, Right = 4 };

// One step of a tutorial. A figure, panel or arrow whose x or y is not positive is not shown.
struct NEWPILOTDATA {
    Point guidePoint;
    bool guideMirrored = false;
    Point panelPoint;
    bool panelMirrored = false;
    Point cursorPoint;
    ArrowDirection direction{};
    std::string description;  // "%s" marks a line break
};

struct ONEPILOT {
    std::vector<NEWPILOTDATA> steps;
};

// The tutorial script. The game scene owns this table and loads it on first need.
class CNewPilotData : public KeyedTable<int, ONEPILOT> {
public:
    static constexpr std::string_view kFile = "pilot.xml";

    CNewPilotData() : KeyedTable(Root::SkipEachTime) {}

    // Null when the tutorial or the step is missing.
    const NEWPILOTDATA* findStep(int pilotId, int index) const;

private:
    void startElement(const XmlRow& row) override;
};

}  // namespace tavik
