#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

struct FRAMENUMBERCELL {
    std::vector<std::string> frames;  // suffixes: a frame is named effect + suffix + ".png"
    float scaleX = 0;
    float scaleY = 0;
    Point offset;  // from the parent's origin
};

// Every frame-sequence effect, by name. Two files feed it; an effect of the later one replaces its namesake.
class CFrameNumberData : public XmlTable, public SharedTable<CFrameNumberData> {
public:
    using Effects = std::map<std::string, FRAMENUMBERCELL, std::less<>>;

    static constexpr std::string_view kSkillFile = "effect-skill1.xml";
    static constexpr std::string_view kUiFile = "effect-ui.xml";

    const FRAMENUMBERCELL* findEffect(std::string_view name) const;
    const Effects& GetList() const { return m_effects; }

private:
    void startElement(const XmlRow& row) override;
    void endFile() override { m_current = nullptr; }

    Effects m_effects;
    FRAMENUMBERCELL* m_current = nullptr;
};

}  // namespace tavik
