/*
 * Builds a panel for one place of the formation from two sources: the card held in the package,
 * and the place's own record, whose attack, defence and hp replace the card's. receiveCardInfo
 * stores copies of both and then places a list; filling its cell runs loadCardInfo, which lays out
 * the title, the attribute blocks and, through loadAllotInfo, the fates. The drawing methods read
 * those copies, while getFightNumber looks up where the card stands at the time of the call.
 */
#include "lineup/FormationCardInfo.h"

#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "data/QualityColour.h"
#include "lineup/FateLook.h"
#include "lineup/SecondAttributeRows.h"
#include "tables/AllotTeamWork.h"
#include "tables/SkillMapXML.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = 99;
constexpr int kQualityRow = 2;
constexpr int kSkillRow = 3;
// From this length on, a fate's partners take two lines.
constexpr std::size_t kLongPartners = 31;

RowLayout rowsFrom(float y, Colour captions) {
    return {
        .captions = {{120, y}, 22, captions, {200, 80}}, .values = {{201, y + 2}, 22, kWhite, {200, 80}}, .pitch = 40};
}

std::string skillTypeOf(const SKILLDATA& skill) {
    const SKILLMAPXML* row = CSkillMapXML::Get()->FindSkillById(skill.skillId);
    // A skill without a row in the map gets an empty type, while deployAttribute shows "0" when
    // there is no skill at all.
    return row ? row->typeText : "";
}

void addFate(Node* parent, const IDALLOTDATA& record, bool active, float drop) {
    const FateLook look = fateLook(active);
    const auto write = [&](std::string_view words, Colour colour, Point at, float width = 300) {
        place(parent, getLabel(words, 20, colour, {width, 100}, Align::Left), {at.x, at.y - drop});
    };
    place(parent, sprite("ui/peiyuanbj.png"), {115, 322 - drop});
    place(parent, sprite(look.mark), {30, 323 - drop});
    write(record.name, look.name, {190, 285});
    write(record.partnersCaption, kWhite, {190, 255});
    // This box is 55 narrower than the others. Its x starts from 160 instead of 190 to make up for
    // about half of that, which keeps the left edge nearly in line with the bonus text.
    write("<" + record.partners + ">", look.detail, {160 + captionWidth(record.partnersCaption), 255}, 245);
    // The length is counted without the angle brackets. At 30 bytes the bonus stands at 225; at 31
    // it moves down to 205 to leave room for the second line.
    const float bonusY = record.partners.size() < kLongPartners ? 225 : 205;
    write(record.bonusCaption, kWhite, {190, bonusY});
    write(record.bonus, look.detail, {190 + captionWidth(record.bonusCaption), bonusY});
}

}  // namespace

void CFormationCardInfo::receiveCardInfo(const FORMATION_PLAYER& record) {
    const CARDDATA* card = getCardDataFromPackage(record.cardKey);
    if (!card) {
        return;
    }
    // Both copies have to be complete before the list is placed, since loadCardInfo reads them
    // when the cell is filled. The new values go into the copy, and the card in the package stays
    // as it is.
    m_placeRecord = record;
    m_card = *card;
    m_card.attack = record.attack;
    m_card.defence = record.defence;
    m_card.hp = record.hp;
    place(this, nineSlice("ui/loadbg.png", {310, 560}), {802, 290});
    // The view is a little lower, and the cell a little taller, than the column alone would need: so the view ends
    // between two rows both as it opens and when it is scrolled to its end, and never shows a sliver of a row.
    place(this,
          listView({.view = {295, 508},
                    .cell = {295, 1176},
                    .order = FillOrder::TopDown,
                    .priority = kPriority,
                    .fill = [this](TableCell* cell, int) { loadCardInfo(cell); }}),
          {654, 45});
}

std::uint32_t CFormationCardInfo::getFightNumber() const {
    // The card is looked up by its key, so this follows the card to another place, unlike the
    // power shown from m_placeRecord.
    const FORMATION_PLAYER* holder = CCardManager::Get()->placeOfCard(m_card.key);
    return holder ? holder->power : 0;
}

void CFormationCardInfo::loadCardInfo(Node* cell) const {
    place(cell, loadAllotInfo(), {-15, 35});
    // The column is shifted down by 70. Its title at 1180 therefore stands at 1110 in the cell,
    // and its second line, at 493, stands at 423, just above the heading of the fates at 35 + 340
    // = 375.
    Node* column = place(cell, make<Node>(), {0, -70});
    place(column, fitText(getLabel(m_card.name, 30, kYellow, {200, 80}, Align::Left)), {116, 1180});
    place(column, getLabel(strFormat("+%d", m_card.stage), 28, kWhite, {200, 80}, Align::Left), {263, 1177});
    for (const float y : {1180.0f, 493.0f}) {
        if (Sprite* line = place(column, sprite("ui/line.png"), {225, y})) {
            line->setScaleX(2);
        }
    }
    deployAttribute(column);
}

void CFormationCardInfo::deployAttribute(Node* column) const {
    const SKILLDATA* skill = getSkillDataFromPackage(SkillPack::Base, m_card.baseSkillKey);
    const int levelCap = getCardLvBuyStage(m_card.quality, m_card.stage);
    // The order of the rows is tied to kQualityRow and kSkillRow, which pick the labels to colour
    // below. Five rows at the pitch of 40 lead from 1130 to 930, where the main attributes begin.
    const std::vector<Ref<Label>> values =
        addAttributeRows(column,
                         {{text("J_COMBATNUMBER"), std::to_string(m_placeRecord.power)},
                          {text("J_DENGJI"), strFormat("%d ( " + text("F_KEDADENGJI") + " ) ", m_card.level, levelCap)},
                          {text("J_PINZHI"), getQualityNameBytag(m_card.quality)},
                          {text("J_TIANFU"), skill ? skill->name : "0"},
                          {text("J_LEIXING"), skill ? skillTypeOf(*skill) : "0"}},
                         rowsFrom(1130, kCream));
    setColorBySort(values[kQualityRow], m_card.quality);
    if (skill) {
        setColorBySort(values[kSkillRow], skill->quality);
    }
    addAttributeRows(column, mainAttributeRows(m_card), rowsFrom(930, kCream));
    addAttributeRows(column, secondAttributeRows(m_placeRecord.attributes), rowsFrom(810, kCyan));
}

Node* CFormationCardInfo::loadAllotInfo() const {
    Node* node = make<Node>();
    place(node, getLabel(text("PY_ZUHEJINENG2"), 25, kCream, {300, 80}, Align::Left), {185, 340});
    const std::vector<Fate> fates = fatesOf(m_card.allotIds, m_placeRecord.allotIds, kMostFates);
    for (std::size_t row = 0; row < std::min(fates.size(), kMostFates); ++row) {
        const IDALLOTDATA* record = CCAllotTeamWork::Get()->find(fates[row].id);
        if (!record) {
            break;
        }
        // Entries are 110 apart, so the second name stands at 285 - 110 = 175, still 30 below a
        // first bonus that was moved down to 205.
        addFate(node, *record, fates[row].active, 110.0f * row);
    }
    return node;
}

}  // namespace tavik
