#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

// Who speaks a line. Any other value is a character on the near side.
enum class TalkType { Player = 1, FarSide = 2 };

struct TALK {
    TalkType type{};
    std::string image;
    std::string name;
    int quality = 0;
    std::string text;  // "%s" marks a line break
};

struct DIALOGCONFIG {
    int id = 0;
    std::string background;  // with its folder
    std::vector<TALK> lines;
};

// The story talks around stage fights and in the tutorial.
class CDialogConfig : public KeyedTable<int, DIALOGCONFIG>, public SharedTable<CDialogConfig> {
public:
    static constexpr std::string_view kFile = "dialog-config.xml";

    CDialogConfig() : KeyedTable(Root::SkipEachTime) {}

private:
    void startElement(const XmlRow& row) override;
    void endElement(std::string_view name) override;
    void endFile() override;

    std::optional<DIALOGCONFIG> m_open;
};

}  // namespace tavik
