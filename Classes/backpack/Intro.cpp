#include "backpack/Intro.h"

#include "backpack/PageText.h"
#include "core/CardRules.h"
#include "data/ItemTables.h"
#include "data/QualityColour.h"
#include "tables/EquipMapXML.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {

void CIntro::getStructInfo(TipsItem item, int id, int level, int stage) {
    m_shown = {.item = item, .stage = stage, .level = level, .id = id};
    supplementInfo();
}

void CIntro::supplementInfo() {
    const bool skill = m_shown.item == TipsItem::Skill;
    const ItemLook look = itemLook(skill ? ItemKind::Skill : ItemKind::Equip, m_shown.id);
    if (look.iconFile.empty()) {
        return;
    }
    m_shown.name = look.name;
    m_shown.quality = look.quality;
    m_shown.iconFile = look.iconFile;
    m_shown.description =
        skill ? getSkillInfo(m_shown.id, m_shown.level) : CEquipMapXML::Get()->Find(m_shown.id)->description;
}

bool CIntro::init() {
    Layer::init();
    place(this, nineSlice("ui/propertyBg.png", {330, 263}), {266, 420});
    CListView* page =
        listView({.view = {330, 260}, .cell = {300, 300}, .fill = [this](TableCell* cell, int) { loadIntroUi(cell); }});
    place(this, page, {101, 290})->setTouchEnabled(false);
    return true;
}

void CIntro::loadIntroUi(Node* cell) const {
    constexpr Size kBox{150, 32};
    if (!m_shown.iconFile.empty()) {
        place(cell, pGetEffectIcon(m_shown.quality, m_shown.iconFile), {63, 238});
    }
    addText(cell, text("J_JIANJIE"), {93, 150}, {24, kCream, kBox});
    addText(cell, m_shown.description, {173, 95}, {20, kWhite, {310, 80}});
    addRule(cell, {162, 173}, 1.4f);

    // The captions start closer to the icon than the boxes alone would put them. A piece's values stand further right,
    // so that "Arms: " and "Advance: " keep their size and still end before them; a skill's captions are short, and
    // its values keep their place and the room that a skill's longer name needs.
    const bool skill = m_shown.item == TipsItem::Skill;
    const auto addRow = [&](std::string_view caption, std::string_view value, int y) {
        addText(cell, caption, {195, y}, {24, kCream, kBox, 110});
        return addText(cell, value, {skill ? 280.0f : 301.0f, static_cast<float>(y)},
                       {24, kWhite, kBox, skill ? 120.0f : 99.0f});
    };
    setColorBySort(addRow(kindCaption(), m_shown.name, 270), m_shown.quality);
    addRow(text("J_DENGJI"), std::to_string(m_shown.level), 235);
    if (m_shown.stage >= 0) {
        addRow(text("J_ADVANCE") + ": ", std::to_string(m_shown.stage), 197);
    }
}

std::string CIntro::kindCaption() const {
    if (m_shown.item == TipsItem::Skill) {
        return text("J_JINENG2");
    }
    switch (mainStatOf(m_shown.id)) {
        case Stat::Attack: return text("J_WUQI") + ": ";
        case Stat::Defence: return text("J_FUZHUANG") + ": ";
        case Stat::Life: return text("J_FABAO") + ": ";
        case Stat::None: break;
    }
    // The kind word carries the spaces that set it apart in the news ticker; a caption has its own.
    const std::string gear = text("J_ZHUANGBEI");
    const std::size_t first = gear.find_first_not_of(' ');
    return (first == std::string::npos ? "" : gear.substr(first, gear.find_last_not_of(' ') - first + 1)) + ": ";
}

}  // namespace tavik
