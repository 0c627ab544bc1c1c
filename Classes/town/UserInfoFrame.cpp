/*
 * Builds a modal panel about the player's role and fills it with text. init lays out the pictures,
 * two links and the rows, each of which is an orange caption with an empty value label tagged by
 * its Row number. renewUserInfo then finds the value labels by those tags and writes the current
 * player data into them, so the rows must exist before it runs. The role id picks the texts and
 * pictures.
 */
#include "town/UserInfoFrame.h"

#include "core/MainScene.h"
#include "core/Percent.h"
#include "core/Ui.h"
#include "data/User.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -2;
constexpr Colour kOrange{255, 100, 0};
constexpr int kFirstRaceSkill = 4000;

int race() {
    // Integer division drops the last digit of the role id: 23 gives race 2.
    return player().roleId / 10;
}

std::string roleText(std::string_view keyPattern) {
    // The role id goes into the key before the lookup: role 23 turns USERINFO_SKILL%d into
    // USERINFO_SKILL23.
    return text(strFormat(keyPattern, player().roleId));
}

void examineCardPack() {
    scene().replaceBackpack(BackpackTab::Cards);
}

}  // namespace

bool CUserInfoFrame::init() {
    Layer::init();
    openModal(nineSlice("ui/s9panel.png", {605, 455}), {.priority = kPriority, .z = 0, .pop = false});
    place(this, getButton({"ui/guanbi.png"}, [this] { clearLayer(); }, {.priority = kPriority}),
          kWindowCentre + Point{275, 200});
    addPictures();
    addLink("USERINFO_CHECK", kWindowCentre + Point{250, -207}, true);
    addLink("USERINFO_RESET", kWindowCentre + Point{250, 28}, false);

    for (const Row row : {kName, kLevel, kExperience, kRace, kTalent, kSkill}) {
        // Row numbers start at 1, so the name sits at 512 - 35 = 477 and the skill, row 6, at 302.
        addRow(row, 512 - 35 * static_cast<float>(row), row == kExperience ? 20 : 22);
    }
    addRow(kDescription, 225, 20);
    addRow(kRelated, 145, 20);
    addRow(kCards, 90, 20);
    value(kLevel)->setColour(kGreen);
    // Lines the figures up with the experience bar, whose groove sits 180 right of the centre.
    value(kExperience)->setPositionX(kWindowCentre.x + 183);
    value(kSkill)->setPosition(kWindowCentre + Point{257, -58});
    value(kSkill)->setColour(kCream);
    renewUserInfo();
    return true;
}

// Runs once, from init. renewUserInfo rewrites only the labels, so the bar and the pictures keep
// what they showed when the panel opened.
void CUserInfoFrame::addPictures() {
    Node* groove = place(this, sprite("ui/jingyankuang1.png"), kWindowCentre + Point{180, 115});
    place(groove, progress("ui/jingyantiao1.png", percentOf(player().exp, player().nextExp)), {118, 16});
    // Race 1 shows icon 4000 and race 2 icon 4001.
    place(this, getShop(kQualityBlue, strFormat("icon/skill/%d.png", kFirstRaceSkill + race() - 1)),
          kWindowCentre + Point{105, -10}, {.scale = 0.7f});
    place(this, sprite(strFormat("role/role%d.png", player().roleId)), kWindowCentre + Point{-180, 10},
          {.scale = 0.9f});
}

void CUserInfoFrame::addLink(std::string_view key, Point at, bool shown) {
    Node* underline = sprite("ui/underline.png");
    place(underline, getLabel(text(key), 22, kGreen, {200, 80}), {30, -6});
    // The underline, with the text on it, is the button's face. The explicit 120 by 60 replaces
    // the thin picture's size as the touch area.
    place(this, getButton(underline, examineCardPack, {.priority = kPriority, .size = Size{120, 60}}), at,
          {.visible = shown});
}

void CUserInfoFrame::addRow(Row row, float y, float valueSize) {
    const Align align = row == kExperience ? Align::Centre : Align::Left;
    place(this, getLabel(text(strFormat("USERINFO_%d", row)), 22, kOrange, {200, 80}, Align::Left), {542, y});
    // The value's box is 40 taller than the caption's, so placing it 20 lower keeps the top edges
    // of both level.
    place(this, getLabel("", valueSize, kWhite, {200, 120}, align), {647, y - 20}, {.z = 1, .tag = row});
}

void CUserInfoFrame::renewUserInfo() {
    setText(value(kName), player().name);
    setText(value(kLevel), std::to_string(player().level));
    setText(value(kExperience), strFormat("%d/%d", player().exp, player().nextExp));
    setText(value(kRace), text(strFormat("USERINFO_RACE%d", race())));
    // The talent text is itself a pattern: once looked up, it is formatted again with two blanks
    // of two spaces each.
    setText(value(kTalent), strFormat(roleText("USERINFO_TALENT%d"), "  ", "  "));
    setText(value(kSkill), roleText("USERINFO_SKILL%d"));
    setText(value(kDescription), roleText("USERINFO_MIAOSHU%d"));
    setText(value(kRelated), roleText("USERINFO_XIANGGUAN%d"));
    setText(value(kCards), std::to_string(player().cardCount));
}

}  // namespace tavik
