#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/XmlTable.h"

namespace tavik {

// Where the speaker stands.
enum class TalkType { Left = 1, Right = 2 };

struct TALK {
    TalkType type{};
    std::string image;
    std::string name;
    int quality = 0;
    std::string text;  // "%s" marks a line break

    // The player's own lines show the role's picture in place of `image`.
    bool isPlayer() const { return type == TalkType::Left && quality == 1; }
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
