/*
 * Shows the holy monsters in three columns and asks the server to put the picked one into an altar
 * slot. A tap on an icon goes to seleteHoly, which stores the choice, marks it and shows its
 * effect text; the replace button then sends it from renewalChange. While the guide is at the
 * altar, the close button is disabled and each step is shown as it is reached. Without a call to
 * setPlace the request names slot 1.
 */
#include "holy/ChangeMonster.h"

#include <algorithm>

#include "core/Ui.h"
#include "data/User.h"
#include "holy/HolyGuide.h"
#include "holy/HolyRules.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Request.h"
#include "widgets/Effects.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = -130;
constexpr int kButtonPriority = -131;
constexpr int kGuidedButtonPriority = -133;
constexpr int kColumns = 3;
constexpr int kPlaceOperation = 2;

// Covers a monster of level 0 and marks one that already stands in an altar slot. The mark is only
// a picture: seleteHoly does not refuse such a monster.
Node* monsterIcon(const HOLYMONSTERDATA& monster) {
    const auto& slots = holyData().getAltarData();
    Node* icon = sprite(strFormat("icon/holymonsters/%d.png", monster.monsterId));
    place(icon, sprite("ui/propsBg1.png"), {40, 40}, {.z = -1});
    if (monster.level == 0) {
        place(icon, nineSlice("ui/time.png", {106, 106}), {40, 40});
    }
    if (std::ranges::find(slots, monster.monsterId, &ALTARDATA::monsterId) != slots.end()) {
        place(icon, sprite("ui/used.png"), {20, 10});
    }
    return icon;
}

}  // namespace

bool CChangeMonster::init() {
    Layer::init();
    // Has to be set before loadUi, which reads it to disable the close button.
    m_guided = player().guideState == GuideState::HolyAltar;
    loadUi();
    if (m_guided) {
        showHolyStep(HolyStep::PickMonster);
    }
    return true;
}

void CChangeMonster::loadUi() {
    Node* panel = openModal(sprite("ui/choujiangbg.png"), {.priority = kPriority, .z = 2, .shadeZ = 1, .tagged = true});
    place(panel, nineSlice("ui/promptBoxBg1.png", {500, 305}), {293, 340});
    place(panel, getButton(kCloseButton, [this] { exitThis(); }, {.priority = kButtonPriority, .disabled = m_guided}),
          {558, 560});
    m_replaceButton = getButton(kGreenButton, [this] { renewalChange(); },
                                {.caption = text("SS_TIHUAN"), .fontSize = 30, .priority = kButtonPriority, .id = -1});
    place(panel, m_replaceButton.get(), {293, 70}, {.z = 1, .tag = kReplaceTag});
    // The row count is a whole division, so kHolyMonsterCount must be a multiple of three for
    // every monster to get a cell.
    place(panel,
          listView({.view = {500, 290},
                    .cell = {500, 140},
                    .order = FillOrder::TopDown,
                    .count = [] { return kHolyMonsterCount / kColumns; },
                    .fill = [this](TableCell* cell, int row) { addHolyMonster(row, cell); }}),
          {47, 193}, {.z = 10});
    m_effect = place(panel, getLabel("", 22, kCream, {490, 100}, Align::Left), {290, 120}, {.z = 4, .tag = kEffectTag});
}

void CChangeMonster::addHolyMonster(int row, Node* cell) {
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 1 is index 3 * 2 + 1 = 7. The first index without a record ends the row.
        const HOLYMONSTERDATA* monster = holyData().monsterAt(kColumns * row + column);
        if (!monster) {
            return;
        }
        const int id = monster->monsterId;
        // The id is captured rather than the record, so a tap looks the monster up again and tests
        // its level at that moment.
        const auto pick = [this, id](CCButton* button) { seleteHoly(id, button); };
        place(cell, getButton(monsterIcon(*monster), pick, {.priority = kPriority, .id = id}), {155 * column + 90, 80});
        // Wide enough for a name on one line, since the cell has no room for two.
        place(cell, getLabel(text(strFormat("SSID_%d", id)), 22, kCream, {154, 50}), {155 * column + 92, 5});
    }
}

void CChangeMonster::seleteHoly(int monsterId, CCButton* button) {
    const HOLYMONSTERDATA* monster = holyData().monsterAt(holyMonsterIndex(monsterId));
    if (!monster) {
        return;
    }
    // Returns before anything is changed, so an earlier choice keeps its mark and stays ready to
    // send.
    if (monster->level == 0) {
        return prompt(text("SS_WEIHECHENG"));
    }
    m_picked = monsterId;
    m_replaceButton->setId(monsterId);
    if (m_guided) {
        showHolyStep(HolyStep::Replace);
        m_replaceButton->setButtonPriority(kGuidedButtonPriority);
    }
    // The mark is a child of the cell, beside the icon, so the former one must go first or two
    // cells would look picked.
    removeNode(m_selection);
    m_selection =
        place(button->getParent(), effectForever("selecticon"), button->getPosition(), {.z = 1, .tag = kSelectionTag});
    setText(m_effect, monsterEffect(monsterId, monster->level));
}

void CChangeMonster::renewalChange() {
    if (!m_picked) {
        return prompt(text("SS_TIHUANSHENGSHOU"));
    }
    // The end of the guide is reported before the placement itself is asked for.
    if (m_guided) {
        request(Request::GuideState).u8(GuideState::HolyDone).u8(0).sendAndWait();
    }
    request(Request::PlaceOnAltar).u8(kPlaceOperation).u8(m_slot).u16(*m_picked).sendAndWait();
}

}  // namespace tavik
