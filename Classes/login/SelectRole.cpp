/*
 * Builds the screen on which a player compares the roles and picks one. Construction loads the
 * pictures and skill icons, init preloads the voices, and loadUi lays out empty labels and sprites
 * that _selectRole then fills. The selection is kept as an index, m_selected, into kRoles and the
 * two texture arrays, while most texts, the voices and the stored choice use the role code found
 * there. A tap on a portrait runs _selectRole again, and confirming writes the code into the draft
 * and opens the naming screen.
 */
#include "login/SelectRole.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "login/LoginMusic.h"
#include "login/PilotData.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

// The values of the four rows are tagged by row.
enum class Tag { Race, Skill, Talent, Introduction, SkillIcon, Marker, Picture = 999 };

struct InfoRow {
    const char* headingKey;
    float headingY;
    float valueY;
    Colour valueColour;
};

// The order must follow the first four values of Tag: loadRoleInfo tags the value label of row 2
// with 2, and _selectRole looks it up as Tag::Talent.
constexpr std::array<InfoRow, 4> kRows{{
    {"USERINFO_RACE", 470, 410, kWhite},
    {"USERINFO_SKILL", 436, 296, kYellow},
    {"USERINFO_TALENT", 317, 257, kWhite},
    {"USERINFO_INTRO", 258, 198, kWhite},
}};

constexpr int kRaces = 3;
constexpr int kButtonPriority = 2;
constexpr Colour kHeadingColour{255, 100, 0};

// Fills a column of three from the top before starting the next, so each race has one row: index
// 4, role 20, lands at x = 75 + 130 = 205 and y = 500 - 150 = 350, beside index 1, role 21.
constexpr Point buttonPosition(int index) {
    return {75 + 130 * (index / kRaces), 500 - 150 * (index % kRaces)};
}

std::string numberedText(const std::string& keyStem, int number) {
    return text(keyStem + std::to_string(number));
}

std::string voiceOf(int role) {
    return strFormat("selectrole%d.mp3", role);
}

}  // namespace

CSelectRole::CSelectRole() {
    for (std::size_t index = 0; index < kRoles.size(); ++index) {
        m_pictures[index] = textures::load(strFormat("role/role%d.png", kRoles[index]));
        // The icon's file name is itself an entry of the text table, looked up under ROLE_SKILL11
        // for role 11.
        m_skillIcons[index] = textures::load(strFormat("icon/skill/%s.png", numberedText("ROLE_SKILL", kRoles[index])));
    }
}

CSelectRole::~CSelectRole() {
    _releaseEffect();
}

void CSelectRole::_preloadEffect() {
    for (const int role : kRoles) {
        sound().preloadEffectSound(voiceOf(role));
    }
}

void CSelectRole::_releaseEffect() {
    for (const int role : kRoles) {
        sound().releaseEffectSound(voiceOf(role));
    }
}

bool CSelectRole::init() {
    Layer::init();
    // Has to precede loadUi, which already plays the first role's voice.
    _preloadEffect();
    loadUi();
    return true;
}

void CSelectRole::loadUi() {
    playLoginMusic();
    place(this, sprite("scene/203.jpg"), kWindowCentre, {.z = -3, .scale = 1.1f});
    place(this, particleBurst("particles/lhuo1.plist"), {230, 0}, {.z = -2});
    place(this, sprite("ui/selectrole.png"), {485, 605}, {.z = -1});
    place(this, sprite("ui/selectroleeffectt.png"), {480, 350}, {.scale = 2});
    place(this, emptySprite(), {460, 370}, {.z = 1, .tag = Tag::Picture});
    loadRoleInfo();
    // Needs the picture sprite and the value labels in place, as it finds them by tag and writes
    // to them at once. Without a button it does not look for the marker, so that can be added
    // later.
    _selectRole(nullptr);
    for (int index = 0; index < std::ssize(kRoles); ++index) {
        addRoleButton(index);
    }
    const ButtonOptions confirm{.caption = text("P_QUEDING"), .priority = kButtonPriority};
    place(this,
          getButton(
              kPlainButton, [this] { _confirmSelect(); }, confirm),
          {480, 52});
    // Starts on index 0 to agree with the initial m_selected.
    place(this, sprite("ui/xuanzhongrenwu.png"), buttonPosition(0), {.z = 10, .tag = Tag::Marker});
}

void CSelectRole::addRoleButton(int index) {
    Sprite* portrait = sprite("ui/dengjikuang.png");
    place(portrait, sprite(strFormat("role/icon%d.png", kRoles[index])), {65, 63});
    const auto select = [this](CCButton* button) { _selectRole(button); };
    // The id is the index into kRoles, not the role code; _selectRole copies it into m_selected.
    place(this, getButton(portrait, select, {.priority = kButtonPriority, .id = index}), buttonPosition(index),
          {.z = 4, .scale = 0.7f});
    place(this, getLabel(numberedText("USERINFO_NAME", kRoles[index]), 22, kWhite, {230, 130}),
          buttonPosition(index) - Point{0, 125}, {.z = 5});
}

std::string CSelectRole::getStrData(int row) {
    return row >= 0 && row < std::ssize(kRows) ? text(kRows[row].headingKey) : "";
}

void CSelectRole::loadRoleInfo() {
    // The box and all that it holds stand this far left of their given places, so that the box's rim is on screen.
    constexpr float kLeftward = 100;
    Node* box = place(this, nineSlice("ui/promptBoxBg.png", {340, 410}), {880 - kLeftward, 347});
    place(box, flipped(sprite("ui/corner.png")), {19, 17});
    place(box, flipped(sprite("ui/corner.png"), true, true), {19, 394});
    for (int row = 0; row < std::ssize(kRows); ++row) {
        const InfoRow& layout = kRows[row];
        place(this, getLabel(getStrData(row), 22, kHeadingColour, {230, 130}, Align::Left),
              {850 - kLeftward, layout.headingY});
        place(this, getLabel("", 22, layout.valueColour, {230, 250}, Align::Left), {915 - kLeftward, layout.valueY},
              {.z = 1, .tag = row});
    }
    place(this, getShop(kQualityBlue, "icon/skill/9402.png"), {835 - kLeftward, 465},
          {.z = 1, .tag = Tag::SkillIcon, .scale = 0.7f});
}

void CSelectRole::_selectRole(CCButton* button) {
    // Cuts off the previous role's voice, so that quick taps do not make voices overlap.
    sound().stopEffectSound();
    if (button) {
        m_selected = button->getId();
        if (Node* marker = getChildByTag(Tag::Marker)) {
            marker->setPosition(button->getPosition());
        }
    }
    const int role = kRoles[m_selected];
    getChildByTag<Sprite>(Tag::Picture)->setTexture(m_pictures[m_selected]);
    // The race number follows from the button's row: index 4 gives 4 % 3 + 1 = 2, the tens digit
    // of role 20.
    setText(getChildByTag<Label>(Tag::Race), numberedText("USERINFO_RACE", m_selected % kRaces + 1));
    setText(getChildByTag<Label>(Tag::Skill), numberedText("USERINFO_SKILL", role));
    // Formats whose arguments are line breaks: two for a talent, eight for an introduction.
    constexpr std::string_view kBreak = "\n";
    setText(getChildByTag<Label>(Tag::Talent), strFormat(numberedText("USERINFO_TALENT", role), kBreak, kBreak));
    setText(getChildByTag<Label>(Tag::Introduction), strFormat(numberedText("USERINFO_INTRO", role), kBreak, kBreak,
                                                               kBreak, kBreak, kBreak, kBreak, kBreak, kBreak));
    if (auto* icon = getChildByTag<Sprite>(Tag::SkillIcon)) {
        icon->setTexture(m_skillIcons[m_selected]);
    }
    sound().playEffct(voiceOf(role));
}

void CSelectRole::_confirmSelect() const {
    if (CPilotData* draft = scene().getPilotData()) {
        // Stored before the switch, because CSelectName reads the role from the draft while it
        // initialises. Without a draft the button does nothing.
        draft->SetSelect(kRoles[m_selected]);
        scene().replaceSelectName();
    }
}

}  // namespace tavik
