#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ui.h"
#include "data/Kinds.h"

namespace tavik {

struct CARDDATA;

// In the order in which screens list them.
inline constexpr std::array kMainStats{Stat::Attack, Stat::Defence, Stat::Life};

// Without a colon.
std::string statName(Stat stat);
std::string_view statIcon(Stat stat);
std::uint32_t statOf(const CARDDATA& card, Stat stat);

struct AttributeRow {
    std::string caption;
    std::string value;
};

// Attack, defence and life, each caption with its colon.
std::vector<AttributeRow> mainAttributeRows(const CARDDATA& card);

// A column of labels. Its position is the centre of the first one's box.
struct LabelColumn {
    Point at{};
    float size = 22;
    Colour colour = kWhite;
    Size box{100, 30};
    Align align = Align::Left;
};

struct RowLayout {
    LabelColumn captions{};
    LabelColumn values{};
    float pitch = 35;  // from one row down to the next
    int z = 0;
};

// Gives back the value labels, for the screen to rewrite.
std::vector<Ref<Label>> addAttributeRows(Node* parent, const std::vector<AttributeRow>& rows, const RowLayout& layout);

}  // namespace tavik
