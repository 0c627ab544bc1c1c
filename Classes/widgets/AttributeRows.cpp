/*
 * Turns a card's attack, defence and life into caption and value texts, and lays such rows out as
 * two columns of labels. Names, icons and numbers all go through byStat, so that one choice
 * decides which of three values belongs to a stat. The layout step takes any rows, not only those
 * made from a card.
 */
#include "widgets/AttributeRows.h"

#include "data/Records.h"

namespace tavik {
namespace {

template <class T>
T byStat(Stat stat, T attack, T defence, T life) {
    // Whatever is neither attack nor defence counts as life.
    return stat == Stat::Attack ? attack : stat == Stat::Defence ? defence : life;
}

}  // namespace

std::string statName(Stat stat) {
    return text(byStat<std::string_view>(stat, "J_GONGJI", "J_FANGYI", "J_SHENGMING"));
}

std::string_view statIcon(Stat stat) {
    return byStat<std::string_view>(stat, "ui/pic_Gong.png", "ui/pic_Fang.png", "ui/pic_Xue.png");
}

std::uint32_t statOf(const CARDDATA& card, Stat stat) {
    return byStat(stat, card.attack, card.defence, card.hp);
}

std::vector<AttributeRow> mainAttributeRows(const CARDDATA& card) {
    std::vector<AttributeRow> rows;
    rows.reserve(kMainStats.size());
    for (const Stat stat : kMainStats) {
        rows.push_back({statName(stat) + ":", std::to_string(statOf(card, stat))});
    }
    return rows;
}

std::vector<Ref<Label>> addAttributeRows(Node* parent, const std::vector<AttributeRow>& rows, const RowLayout& layout) {
    Point drop;
    const auto add = [&](std::string_view words, const LabelColumn& column) {
        Label* cell = getLabel(words, column.size, column.colour, column.box, column.align);
        // The drop is subtracted because y grows upwards: with a pitch of 35, the third row sits
        // 70 below its column's position.
        return place(parent, cell, column.at - drop, {.z = layout.z});
    };
    std::vector<Ref<Label>> values;
    for (const AttributeRow& row : rows) {
        add(row.caption, layout.captions);
        values.emplace_back(add(row.value, layout.values));
        drop.y += layout.pitch;
    }
    return values;
}

}  // namespace tavik
