/*
 * Describes one backpack entry, found by its pack and key, on a page beside the grid. The
 * constructor first works out the page's height and then builds a list of one cell, whose fill
 * callback picks the layout for the pack. The head of each layout is placed relative to
 * m_extraHeight, so the height must be settled before anything is drawn. A card's page also keeps
 * its value labels in m_values, which lets definiteInfo rewrite them later without building the
 * page again.
 */
#include "backpack/BackPackGoodsInfo.h"

#include <algorithm>

#include "backpack/BackpackRules.h"
#include "backpack/PackItems.h"
#include "backpack/PageText.h"
#include "core/CardRules.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "data/QualityColour.h"
#include "engine/SystemMessage.h"
#include "lineup/FateLook.h"
#include "tables/AllotTeamWork.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/AttributeRows.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPageHeight = 550;
constexpr int kRowPitch = 35;
constexpr int kCardPageMargin = 15;
constexpr float kRuleStretch = 1.05f;
constexpr float kValueSize = 22;
// So that a long value still ends inside the panel's frame.
constexpr float kValueRoom = 146;
constexpr Colour kOrange{255, 100, 0};

// The order here is both the order of the lines on the page and the index into m_values. Rows 7 to
// 15 hold nine attributes, whose kinds count up from AttributeKind::Critical.
enum CardRow { kPower, kTalent, kTalentType, kHelps, kAttack, kDefence, kLife, kFirstAttribute, kCardRows = 16 };
constexpr int kFirstAttributeKind = static_cast<int>(AttributeKind::Critical);

// Gives back the value's label. The values stand a space after a caption as wide as its room, such as "Pierce:".
Label* addRow(Node* cell, int y, std::string_view caption, std::string_view value, Colour captionColour = kCream,
              float size = kValueSize) {
    addText(cell, caption, {172, y}, {.size = size, .colour = captionColour, .room = 69});
    return addText(cell, value, {249, y}, {.size = size, .room = kValueRoom});
}

// An owner key that finds no card leaves the name empty, while the caption stays.
void personName(Node* cell, int y, int ownerKey) {
    const CARDDATA* owner = getCardDataFromPackage(ownerKey);
    addRow(cell, y, text("J_SHIYONG") + ":", owner ? owner->name : "")->setColour(kGreen);
}

void addCount(Node* cell, const ARTICLEDATA& stack) {
    addText(cell, text("J_SHULIANG"), {287, 430}, {.size = 20, .room = 64});
    addText(cell, std::to_string(stack.count), {355, 430}, {.size = 20, .room = 46});
}

void explainAndDescribe(Node* cell, int dy, std::string_view words) {
    addText(cell, text("J_EXPLAIN"), {172, dy + 360}, {.size = 20, .colour = kCream});
    addText(cell, words, {120, dy + 300}, {.size = 20, .box = {225, 120}});
}

// Rows 4 to 6 become indexes 0 to 2 of kMainStats. From row 7 on, the row turns into an attribute
// kind, so that row 9 names the kind two after Critical. definiteInfo takes the same step
// backwards, so the two must change together.
std::string rowCaption(int row) {
    switch (row) {
        case kPower: return text("J_COMBATNUMBER");
        case kTalent: return text("J_TIANFU");
        case kTalentType: return text("J_LEIXING");
        case kHelps: return text("F_ZJ") + ":";
        case kAttack:
        case kDefence:
        case kLife: return statName(kMainStats[row - kAttack]) + ":";
        default: return getTwoAttribute(static_cast<AttributeKind>(kFirstAttributeKind + row - kFirstAttribute), true);
    }
}

// Looks for the formation place that wears this very piece, and takes one off the set count of
// that place, because the first tier asks for two pieces: a count of 3 gives 2 tiers. A piece
// without an owner skips the search and has none.
int activeSetTiers(const EQUIPDATA& piece) {
    for (int number = 1; number <= kPlaceCount && piece.ownerKey != 0; ++number) {
        if (std::ranges::count(CCardManager::Get()->GetFormation(number)->equipKeys, piece.key) > 0) {
            return getCongenerEmboitementByFormationPlace(number, piece.setId) - 1;
        }
    }
    return 0;
}

void loadSuitInfo(Node* cell, int y, const EQUIPDATA& piece) {
    constexpr int kTiers = 2;
    std::vector<std::string> bonuses = setBonusTexts(piece.setId, SetLines::Broken);
    // The loop below reads exactly two texts. Resizing adds empty ones when the set has fewer and
    // drops those beyond the second.
    bonuses.resize(kTiers);
    for (int tier = 0; tier < kTiers; ++tier) {
        const bool active = tier < activeSetTiers(piece);
        const int top = y - 75 * tier;
        // The rules step down by 95 and the texts by 75. From y = 180 the rules lie at 110 and 15,
        // and the bonus texts at 100 and 25.
        addRule(cell, {115, y - 70 - 95 * tier}, kRuleStretch);
        addText(cell, format("TZ_TZXG", tier + 2), {174, top - 50}, {.size = 24, .colour = kCream});
        addText(cell, bonuses[tier], {215, top - 80},
                {.size = 20, .colour = active ? kGreen : kGrey, .box = {350, 80}, .room = 192});
        addBonusMarker(cell, {15, top - 55}, active);
    }
}

void addFate(Node* block, int y, const IDALLOTDATA& fate, bool active) {
    constexpr Size kBox{300, 100};
    // The captions differ in width with the wording, so what follows them is shifted by the
    // measured width instead of a fixed column.
    const auto indent = [](const std::string& caption) { return static_cast<int>(captionWidth(caption)); };
    const Colour lit = active ? kGreen : kGrey;
    place(block, sprite("ui/peiyuanbj.png"), {102, y + 27}, {.z = -1});
    addText(block, fate.name, {177, y - 10}, {20, active ? kOrange : kGrey, kBox, 195});
    addText(block, fate.partnersCaption, {157, y - 40}, {20, kWhite, kBox});
    const int partnersAt = indent(fate.partnersCaption);
    // The room shrinks as the caption grows, but not below 100: a caption 60 wide leaves 162,
    // while one 150 wide would leave 72 and gets 100.
    addText(block, "<" + fate.partners + ">", {119 + partnersAt, y - 40},
            {20, lit, {230, 100}, std::max(100.0f, 222.0f - static_cast<float>(partnersAt))});
    addText(block, fate.bonusCaption, {157, y - 70}, {20, kWhite, kBox});
    // From the caption's own x, as the partners are, so that the bonus stands a space after "Gain:".
    addText(block, fate.bonus, {157 + indent(fate.bonusCaption), y - 70}, {20, lit, kBox, 165});
    addBonusMarker(block, {17, y + 28}, active);
}

// Stacks the fates 110 apart. They are children of the title, so their positions are relative to
// it and they move along with it.
void allotInfo(Node* cell, std::string_view fateIds, std::string_view activeIds) {
    Node* title = addText(cell, text("PY_ZUHEJINENG2"), {172, 335}, {.size = 25, .colour = kCream});
    const std::vector<int> active = fateIdsOf(activeIds);
    int y = 0;
    for (const int id : fateIdsOf(fateIds)) {
        const IDALLOTDATA* fate = CCAllotTeamWork::Get()->find(id);
        // The first id that the table does not know ends the list, and the ids after it are not
        // drawn.
        if (!fate) {
            break;
        }
        // An id of 0 does not light up, even if the list of active ids also contains a 0.
        addFate(title, y, *fate, id != 0 && std::ranges::count(active, id) > 0);
        y -= 110;
    }
}

// The text begins with a line break because debrisInfo appends it to the explanation. A sub-kind
// that matches none of the cases adds nothing.
std::string productLine(const PROPSMAPXML& fragment) {
    switch (static_cast<FragmentProduct>(fragment.subKind)) {
        case FragmentProduct::Goods: return "\n" + text("J_DAOJU");
        case FragmentProduct::Skill: return "\n" + text("J_JINENG");
        case FragmentProduct::Equip: return "\n" + text("J_ZHUANGBEI");
    }
    return {};
}

}  // namespace

CBackPackGoodsInfo::CBackPackGoodsInfo(BackpackTab pack, int key, int priority) : m_pack(pack), m_key(key) {
    // Must come before loadBaseUi, which takes the cell's height and its touch priority from
    // m_extraHeight.
    countPage();
    loadBaseUi(priority);
}

void CBackPackGoodsInfo::countPage() {
    const EQUIPDATA* piece = m_pack == BackpackTab::Equipment ? getEquipDataFromPackage(m_key) : nullptr;
    if (m_pack == BackpackTab::Cards) {
        m_extraHeight = kPageHeight;
    } else if (piece && piece->setId != 0 && piece->attributes.size() > 2) {
        // Keeps the last attribute row of a set piece at y = 180, whatever the number of
        // attributes, so that the two set tiers have the same room below it. Three attributes give
        // 35 - 80 = -45 and five give 25; equipInfo then ends at -45 + 330 - 105 = 180 and at 25 +
        // 330 - 175 = 180. With two or fewer the rows end higher and the usual height is enough.
        m_extraHeight = kRowPitch * (static_cast<int>(piece->attributes.size()) - 2) - 80;
    }
}

void CBackPackGoodsInfo::loadBaseUi(int priority) {
    place(this, nineSlice("ui/propertyBg.png", {243, 493}), {812, 305});
    // Only a page of unusual height comes before the screen's margin, and so can be scrolled.
    // A card's page has a margin above its icon, so that the view's edges fall between two rows of its values both
    // as it opens and when it is scrolled to its end, and cut none.
    const int margin = m_pack == BackpackTab::Cards ? kCardPageMargin : 0;
    place(this,
          listView({.view = {260, 470},
                    .cell = {260, kPageHeight + m_extraHeight + margin},
                    .order = FillOrder::TopDown,
                    .priority = m_extraHeight == 0 ? priority : priority - 3,
                    .fill = [this](TableCell* cell, int) { loadInfo(cell); }}),
          {695, 70});
}

void CBackPackGoodsInfo::loadInfo(Node* cell) {
    switch (m_pack) {
        case BackpackTab::Cards: return cardInfo(cell);
        case BackpackTab::Equipment: return equipInfo(cell);
        case BackpackTab::Goods: return loadGoodsInfo(cell);
        case BackpackTab::Skills: return loadSkillInfo(cell);
        case BackpackTab::Fragments: return debrisInfo(cell);
    }
}

// The name and the rule are children of the icon, so moving the icon moves the whole head.
void CBackPackGoodsInfo::loadCommonUi(Node* cell, std::string_view icon, int quality, std::string_view name) const {
    Node* picture = place(cell, getShop(quality, icon), {57, m_extraHeight + 490});
    addText(picture, name, {268, 44}, {.colour = kYellow, .room = 114});
    addRule(picture, {93, -31}, kRuleStretch);
}

Label* CBackPackGoodsInfo::addHeaderRow(Node* cell, int y, std::string_view captionKey, std::string_view value) const {
    addText(cell, text(captionKey), {285, m_extraHeight + y}, {.size = 20, .room = 53});
    return addText(cell, value, {340, m_extraHeight + y}, {.size = 20, .room = 61});
}

// A card skips the level line, because cardInfo writes the profession at that same height of 460.
void CBackPackGoodsInfo::loadLvAndQuality(Node* cell, int level, int quality, bool isCard) const {
    if (!isCard) {
        addHeaderRow(cell, 460, "J_DENGJI", std::to_string(level));
    }
    setColorBySort(addHeaderRow(cell, 430, "J_PINZHI", getQualityNameBytag(quality)), quality);
}

void CBackPackGoodsInfo::loadGoodsInfo(Node* cell) const {
    constexpr int kFirstPromotionMaterial = 1000;
    constexpr int kLastPromotionMaterial = 1016;
    if (const ARTICLEDATA* goods = stackAt(m_pack, m_key)) {
        loadCommonUi(cell, goods->iconFile, goods->quality, goods->name);
        addCount(cell, *goods);
        // Both ends of the range count. Goods 1003 take their words from the text key
        // "D_EFFECT_1003", and goods outside the range use the description stored with them.
        const bool promotes = goods->goodsId >= kFirstPromotionMaterial && goods->goodsId <= kLastPromotionMaterial;
        explainAndDescribe(cell, 0, promotes ? text(strFormat("D_EFFECT_%d", goods->goodsId)) : goods->description);
    }
}

void CBackPackGoodsInfo::loadSkillInfo(Node* cell) const {
    const SKILLDATA* skill = getSkillDataFromPackage(SkillPack::Backpack, m_key);
    if (!skill) {
        return;
    }
    // The table row may be missing. The type and trigger lines then have captions only, and the
    // rest of the page is drawn as usual.
    const SKILLMAPXML* row = CSkillMapXML::Get()->FindSkillById(skill->skillId);
    loadCommonUi(cell, skill->iconFile, skill->quality, skill->name);
    loadLvAndQuality(cell, skill->level, skill->quality, false);
    personName(cell, 365, skill->ownerKey);
    addRow(cell, 327, text("J_LEIXING"), row ? row->typeText : "");
    addRow(cell, 287, text("TZ_TRIGGER") + ":", row ? row->triggerText : "");
    addRule(cell, {110, 287}, kRuleStretch);
    addText(cell, text("USERINFO_INTRO"), {172, 202}, {.colour = kCream, .box = {330, 140}});
    addText(cell, getSkillInfo(skill->skillId, skill->level), {122, 163}, {.size = 20, .box = {230, 140}});
}

void CBackPackGoodsInfo::equipInfo(Node* cell) const {
    const EQUIPDATA* piece = getEquipDataFromPackage(m_key);
    if (!piece) {
        return;
    }
    loadCommonUi(cell, piece->iconFile, piece->quality, piece->name);
    loadLvAndQuality(cell, piece->level, piece->quality, false);
    // This is the line of the main value. The owner goes one pitch above it, and each bonus moves
    // y one pitch down, so that after the loop y is the last line written; the set block and the
    // closing rule both start from there.
    int y = m_extraHeight + 330;
    personName(cell, y + kRowPitch, piece->ownerKey);
    // A stat that ranks below Attack is shown as Attack.
    const Stat stat = std::max(mainStatOf(piece->equipId), Stat::Attack);
    addRow(cell, y, statName(stat) + ":", std::to_string(piece->mainValue));
    for (const AADATTRIBUTE& bonus : piece->attributes) {
        y -= kRowPitch;
        addRow(cell, y, getTwoAttribute(bonus.kind, true), getTwoAttributeValue(bonus.kind, bonus.value), kCyan);
    }
    if (piece->setId != 0) {
        loadSuitInfo(cell, y, *piece);
    }
    addRule(cell, {110, y});
}

void CBackPackGoodsInfo::cardInfo(Node* cell) {
    const CARDDATA* card = getCardDataFromPackage(m_key);
    if (!card) {
        return;
    }
    loadCommonUi(cell, card->iconFile, card->quality, card->name);
    loadLvAndQuality(cell, card->level, card->quality, true);
    addHeaderRow(cell, 460, "USERINFO_PROFESSION", getProfessionByCardId(card->vocation));
    // Filling the cell again makes new labels. Without the clearing, setValue would go on writing
    // to the first sixteen, which belong to the earlier fill.
    m_values.clear();
    for (int row = 0; row < kCardRows; ++row) {
        // Attributes start at "0" because definiteInfo writes only those that the card lists. The
        // other rows stay empty until it fills them.
        const bool attribute = row >= kFirstAttribute;
        m_values.emplace_back(addRow(cell, m_extraHeight + 365 - kRowPitch * row, rowCaption(row), attribute ? "0" : "",
                                     attribute ? kCyan : kCream));
    }
    // Needs all sixteen labels in place, since it returns at once when m_values is empty.
    definiteInfo(card);
    addRule(cell, {110, 390}, kRuleStretch);
    allotInfo(cell, card->allotIds, activateAllot(m_key));
}

// Size and colour are set back before the text is written, because a label may still have the
// smaller size or the quality colour of its last value. Callers that want a colour therefore set
// it on the returned label, after this call. A row without a label makes at() throw.
Label* CBackPackGoodsInfo::setValue(int row, std::string_view value) {
    Label* cell = m_values.at(row);
    cell->setFontSize(kValueSize);
    cell->setColour(kWhite);
    cell->setString(value);
    return fitLine(cell, kValueRoom);
}

void CBackPackGoodsInfo::definiteInfo(const CARDDATA* card) {
    if (!card || m_values.empty()) {
        return;
    }
    const SKILLDATA* talent = getSkillDataFromPackage(SkillPack::Base, card->baseSkillKey);
    // Without the talent the message is shown and the whole value column keeps what it had, the
    // main stats included.
    if (!talent) {
        return showSystemMessage("Get base-skill error!!!", "Get base-skill error!!");
    }
    setValue(kPower, std::to_string(getFightNumberByIdx(m_key)))->setColour(kYellow);
    setColorBySort(setValue(kTalent, talent->name), talent->quality);
    const SKILLMAPXML* talentRow = CSkillMapXML::Get()->FindSkillById(talent->skillId);
    setValue(kTalentType, talentRow ? talentRow->typeText : "");
    // If helperOf leads to no card, a fixed text takes the place of the name. It stays white, as
    // setValue left it.
    if (const CARDDATA* helped = getCardDataFromPackage(card->helperOf)) {
        setColorBySort(setValue(kHelps, helped->name), helped->quality);
    } else {
        setValue(kHelps, text("SSID_0"));
    }
    setValue(kAttack, std::to_string(card->attack));
    setValue(kDefence, std::to_string(card->defence));
    setValue(kLife, std::to_string(card->hp));
    for (const CARDSECONDATTRIBUTE& attribute : card->attributes) {
        // The kind two after Critical lands in row 7 + 2 = 9. Kinds before Critical or beyond the
        // last row are passed over, which also keeps setValue within the labels.
        const int row = kFirstAttribute + static_cast<int>(attribute.kind) - kFirstAttributeKind;
        if (row >= kFirstAttribute && row < kCardRows) {
            setValue(row, std::to_string(attribute.value));
        }
    }
}

void CBackPackGoodsInfo::debrisInfo(Node* cell) const {
    const ARTICLEDATA* fragments = stackAt(m_pack, m_key);
    const PROPSMAPXML* row = fragments ? CPropsMapXML::Get()->Find(fragments->goodsId) : nullptr;
    if (!row) {
        return;
    }
    const int needed = fragmentsNeeded(fragments->quality);
    // Compares by value even if one side is unsigned, so a negative number could not pass for a
    // huge one.
    const bool enough = std::cmp_greater_equal(fragments->count, needed);
    loadCommonUi(cell, fragments->iconFile, fragments->quality, fragments->name);
    addText(cell, text("P_PZ_SP"), {287, 460}, {.size = 20});
    place(cell, sprite("ui/debris.png"), {57, 490}, {.z = 2});
    addRule(cell, {110, 360}, kRuleStretch);
    addRow(cell, 362, text("J_ZT") + ":", text(enough ? "J_KHC" : "J_WJQ"), kCream, 20)
        ->setColour(enough ? kGreen : kRed);
    addCount(cell, *fragments);
    // Sits 60 lower than on a goods page, which leaves room for the status line at 362. The last
    // part names the kind of thing that the fragments make.
    explainAndDescribe(cell, -60, format("J_SPSM", needed) + productLine(*row));
    setColorBySort(addText(cell, fragments->name, {155, 237.5f}, {.size = 20, .box = {200, 80}, .room = 178}),
                   fragments->quality);
}

}  // namespace tavik
