/*
 * Draws one page of text about a skill or a piece of equipment into a single tall list cell. The
 * list's fill callback picks the skill or the equipment layout by m_item. The equipment blocks run
 * in a fixed order and share m_offset: each block but the last lowers it by its own height, so
 * that the next one starts beneath. Once the list is built, init reads the final offset to decide
 * whether the page scrolls.
 */
#include "backpack/Attribute.h"

#include <cmath>

#include "backpack/BackpackRules.h"
#include "backpack/PageText.h"
#include "backpack/TipsInfoManage.h"
#include "core/CardRules.h"
#include "tables/EquipMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr Size kLine{330, 33};
constexpr float kRuleStretch = 1.7f;
constexpr int kScrollingOffset = -300;

float oneLineHeight(const Label& text) {
    return getLabel("X", text.getStyle().size)->getTextSize().height;
}

void addRow(Node* cell, int y, std::string_view caption, Colour colour, std::string_view value) {
    // Without a value the caption may fill the whole line of 330 instead of the 64 before the
    // value column.
    addText(cell, caption, {205, y}, {24, colour, kLine, value.empty() ? kLine.width : 64});
    addText(cell, value, {275, y}, {24, kWhite, kLine});
}

}  // namespace

void CAttribute::infoData(int id, TipsItem item, int mainValue) {
    m_id = id;
    m_item = item;
    m_mainValue = mainValue;
}

bool CAttribute::init() {
    Layer::init();
    place(this, nineSlice("ui/propertyBg.png", {410, 455}), {650, 325});
    const auto fill = [this](TableCell* cell, int) {
        m_item == TipsItem::Skill ? skillAttributeUi(cell) : equipAttributeUi(cell);
    };
    CListView* page =
        listView({.view = {410, 432}, .cell = {410, 910}, .priority = CTipsInfoManage::kPriority - 1, .fill = fill});
    // The offset is known only after the cell has been filled, so this test has to follow the
    // building of the list. A skill leaves it at 0 and does not scroll.
    place(this, page, {445, 109})->setTouchEnabled(m_offset <= kScrollingOffset);
    return true;
}

void CAttribute::skillAttributeUi(Node* cell) const {
    const auto add = [cell](std::string_view caption, std::string_view value, int y) {
        addText(cell, caption, {90, y}, {24, kCream, {100, 33}, 84});
        addText(cell, value, {290, y}, {24, kWhite, kLine, 275});
    };
    if (const SKILLMAPXML* row = CSkillMapXML::Get()->FindSkillById(m_id)) {
        add(text("J_LEIXING"), row->typeText, 889);
        add(text("TZ_TRIGGER") + ": ", row->triggerText, 851);
    }
}

void CAttribute::equipAttributeUi(Node* cell) {
    // Starts from the top again, so that a second fill does not begin where the first one ended.
    m_offset = 0;
    const EQUIPMAPXML* row = CEquipMapXML::Get()->Find(m_id);
    // An id without a table row still gets its bonuses and the closing block, but no main value
    // and no set.
    if (row) {
        mainAttributeUi(cell);
    }
    subjoinAttributeUi(cell);
    if (row && row->setId != 0) {
        emboitementUi(cell, row->setId);
    }
    allotUi(cell, row ? row->setText : "");
}

void CAttribute::mainAttributeUi(Node* cell) {
    addRow(cell, 888, getEquipProNameByIdx(m_id), kCream, std::to_string(m_mainValue));
    m_offset -= 35;
}

void CAttribute::subjoinAttributeUi(Node* cell) {
    for (const AADATTRIBUTE& bonus : m_bonuses) {
        const bool valued = bonus.kind != kRandomBonus && bonus.kind != AttributeKind::None;
        addRow(cell, m_offset + 888, getTwoAttribute(bonus.kind, true), kCyan,
               valued ? getTwoAttributeValue(bonus.kind, bonus.value) : "");
        m_offset -= 35;
    }
}

void CAttribute::emboitementUi(Node* cell, int setId) {
    int row = 0;
    for (const std::string& bonuses : setBonusTexts(setId, SetLines::One)) {
        const bool active = row < m_activeSetRows;
        // The first text asks for two pieces, the next for three. With m_activeSetRows at 1 the
        // first is green and the second grey.
        const int pieces = row + 2;
        addRule(cell, {205, m_offset + 895}, kRuleStretch);
        addText(cell, format("TZ_TZXG", pieces, pieces), {205, m_offset + 845}, {24, kCream});
        const Label* line = addText(cell, bonuses, {215, m_offset + 810}, {22, active ? kGreen : kGrey, {350, 80}});
        if (active) {
            addText(cell, text("TZ_YJH"), {360, m_offset + 845}, {24, kGreen});
        }
        addBonusMarker(cell, {20, m_offset + 873}, active);
        // A text that wraps moves what follows down by its further lines, so that the next rule stays below it.
        m_offset -= 80 + static_cast<int>(std::ceil(line->getTextSize().height - oneLineHeight(*line)));
        ++row;
    }
}

void CAttribute::allotUi(Node* cell, std::string_view combination) const {
    addText(cell, text("CFZHJNDKP"), {205, m_offset + 858}, {24, kCream, kLine});
    addText(cell, combination, {205, m_offset + 795}, {24});
    addRule(cell, {205, m_offset + 895}, kRuleStretch);
}

}  // namespace tavik
