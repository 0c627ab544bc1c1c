/*
 * Runs the altar screen, where the player turns through the slots, puts monsters in them and buys
 * the last slot. `drawPage` draws what a slot holds, while `callHolyDataUp` and `renewOtherData`
 * set the labels and buttons for the slot at `m_index`; both sides read `holyData()`. A tap on the
 * altar or the change button leads to `changeHolyMonster`, and `upChangeUi` and `upEndAltar` bring
 * the screen up to date afterwards. In the guide, sliding is blocked and a tap area covers the
 * altar.
 */
#include "holy/MonsterAltar.h"

#include <algorithm>
#include <cmath>

#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "holy/ChangeMonster.h"
#include "holy/HolyDetails.h"
#include "holy/HolyGuide.h"
#include "holy/HolyRules.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Request.h"
#include "tables/HolyDatbase.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kOverGuidePriority = -128;
// On a page: the main monster's banner, and the monster's picture or the overlay of a closed slot.
constexpr int kBannerTag = 1;
constexpr int kPageShownTag = 2;

// Dots stand 25 apart from 430 to 530, so the five are centred on 480.
Point dotAt(int index) {
    return {430 + 25 * index, 50};
}

/// Whether the touch was a tap on the altar.
bool touchuEight(const Touch& touch) {
    const Point start = touch.start;
    const bool onAltar = start.x > 320 && start.x < 650 && start.y > 150 && start.y < 480;
    // A finger that moved more than 5 along either axis was sliding, so the change panel stays
    // shut.
    return onAltar && std::abs(touch.location.x - start.x) <= 5 && std::abs(touch.location.y - start.y) <= 5;
}

/// What it takes to open a slot.
std::string getOpenAltarLv(int index) {
    // The bought slot has to be sorted out first: the table has four entries, and `at(4)` would
    // throw. Index 2 asks for altar level 7.
    return index == kBoughtSlot ? text("SS_ZHJTKQ") : format("SS_XYJTDJ", kSlotOpeningLevels.at(index));
}

void openEndAltar() {
    // Exactly 300 is enough. The price is not taken here but in `upEndAltar`.
    if (player().premium < kBoughtSlotPrice) {
        return prompt(text("SS_JITANWUFAKAIQI"));
    }
    request(Request::BuyLastAltarSlot).sendAndWait();
}

void addLock(Node* page, int index) {
    Node* lock = place(page, sprite("ui/lock.png"), {0, 40}, {.tag = kPageShownTag});
    place(lock, nineSlice("ui/promptBoxBg1.png", {165, 165}), {30, -10}, {.z = -1});
    place(lock, getLabel(getOpenAltarLv(index), 21, kCream, {200, 80}), {30, -45});
}

void addOffer(Node* page, int priority) {
    Node* lock = place(page, sprite("ui/lock.png"), {-35, 40}, {.tag = kPageShownTag});
    place(lock, nineSlice("ui/promptBoxBg1.png", {165, 165}), {70, -10}, {.z = -1});
    place(lock, sprite("ui/xianshi.png"), {80, 20});
    place(lock, getLabel(std::to_string(kBoughtSlotPrice), 21, kCream, {200, 80}), {120, -10});
    place(lock, getButton(kGreenButton, [] { openEndAltar(); }, {.caption = text("SS_KAIQI"), .priority = priority}),
          {70, -45});
}

}  // namespace

CMonsterAltar::CMonsterAltar() : CHolyCarousel(kAltarSlots, 0.05f) {}

bool CMonsterAltar::init() {
    Layer::init();
    // Fixed for the life of the screen. `upChangeUi` relies on that, as it ends the guide and then
    // builds a new screen.
    m_guided = player().guideState == GuideState::HolyAltar;
    return true;
}

void CMonsterAltar::loadUi() {
    loadPages({});
    loadInfo();
    loadButtons();
    drawFront();
    // Needs the buttons and labels made above, since it changes several of them without a check.
    callHolyDataUp(false);
    if (m_guided) {
        breakGuide();
    }
}

void CMonsterAltar::loadInfo() {
    Node* groove = place(this, sprite("ui/tilikuang2.png"), {90, 615}, {.z = 1, .tag = Tag::ExpFrame});
    m_expBar = place(groove, progress("ui/jygreen2.png", 0, Fill::FromLeft), {90, 16}, {.z = 1, .tag = 1});
    m_exp = place(groove, getLabel("", 22, kWhite, {150, 40}), {90, 8}, {.z = 1, .tag = 2});

    Node* box = place(this, nineSlice("ui/promptBoxBg.png", {250, 150}), {60, 525}, {.z = 3});
    place(box, sprite("ui/line.png"), {138, 75}, {.z = 1});
    // The caption lies in the box and the value on the screen, where its tag can be found. The box
    // is 150 high around 525, so its lower edge is at 450, and a row at 115 has its value at 565.
    const auto row = [this, box](std::string_view captionKey, float y, Tag tag) {
        place(box, getLabel(text(captionKey), 20, kCream, {300, 50}), {125, y}, {.z = 1});
        return place(this, getLabel("", 22, kCream, {300, 50}, Align::Left), {260, 450 + y}, {.z = 3, .tag = tag});
    };
    m_altarLevel = row("SS_JITANDJ", 115, Tag::AltarLevel);
    m_summoned = row("SS_ZHAOHUAN1", 85, Tag::Counters);
    m_name = row("SS_SHENSHOUMINGCHENG", 40, Tag::Name);
    m_level = row("SS_SHENSHOUDENGJI", 10, Tag::Level);
    m_effect = place(this, getLabel("", 25, kCream, {820, 70}), {480, 0}, {.z = 3, .tag = Tag::Effect});

    for (int index = 0; index < kAltarSlots; ++index) {
        place(this, sprite("ui/line2.png"), dotAt(index));
    }
    // Lies over the row of plain dots and is moved by `renewOtherData`.
    m_currentDot = place(this, sprite("ui/line1.png"), dotAt(m_index), {.z = 1, .tag = Tag::CurrentDot});
}

void CMonsterAltar::loadButtons() {
    const ButtonOptions plain{.priority = kButtonPriority};
    place(this,
          getButton(kGreenButton, [this] { describeHolyMonsterData(); },
                    {.caption = text("SS_XIANGQING"), .fontSize = 32, .priority = kButtonPriority}),
          {850, 75}, {.z = 3});
    // Made without a caption, because the label beside it switches between summoning and
    // replacing.
    m_changeButton = place(this,
                           getButton(
                               kGreenButton, [this] { changeHolyMonster(); }, plain),
                           {850, 180}, {.z = 3, .tag = Tag::ChangeButton});
    m_changeCaption = place(this, getLabel("", 32, kWhite, {820, 70}), {850, 165}, {.z = 3, .tag = Tag::ChangeCaption});
    place(this,
          getButton(
              ButtonLook{"ui/home.png"}, [] { scene().replaceMain(); }, plain),
          {890, 580});

    // Jumps to the slot that can be bought, and is hidden once that slot is open or in front.
    m_shortcut = place(this,
                       getButton(
                           kGreenButton, [this] { altarEnd(); }, plain),
                       {190, 75}, {.z = 1, .tag = Tag::Shortcut});
    place(m_shortcut, sprite("ui/xianshi.png"), {-20, 0}, {.z = 3});
    place(m_shortcut, label("+1", {.font = "Arial", .size = 30}), {20, 0}, {.z = 3});
}

void CMonsterAltar::drawPage(Node* page, int index) {
    const ALTARDATA slot = holyData().slotAt(index);
    if (index == 0) {
        place(page, sprite("ui/zhushenshou.png"), {0, 285}, {.z = 1, .tag = kBannerTag});
    }
    // An open slot shows its monster, or an invitation to summon when the id is 0. A closed slot
    // shows the purchase offer if it is the last, else the altar level it needs.
    if (slot.open) {
        const bool empty = slot.monsterId == 0;
        place(page, sprite(empty ? "ui/dianjizhaohuan.png" : strFormat("ui/%d.png", slot.monsterId)), {0, -5},
              {.z = 1, .tag = kPageShownTag});
    } else if (index == kBoughtSlot) {
        addOffer(page, kButtonPriority);
    } else {
        addLock(page, index);
    }
}

// The argument is ignored, so calls with false, as from `loadUi` and `upChangeUi`, refresh
// everything too.
void CMonsterAltar::callHolyDataUp(bool) {
    const ALTARDATA slot = holyData().slotAt(m_index);
    renewOtherData();
    m_shortcut->setVisible(!holyData().slotAt(kBoughtSlot).open && m_index != kBoughtSlot);
    // A closed slot has nothing to change, so the button and its caption are hidden together.
    m_changeButton->setVisible(slot.open);
    m_changeCaption->setVisible(slot.open);
    m_changeCaption->setString(text(slot.monsterId == 0 ? "SS_ZHAOHUAN" : "SS_TIHUAN"));
}

void CMonsterAltar::renewOtherData() {
    const ALTARDATA slot = holyData().slotAt(m_index);
    const ONLYDATA& header = holyData().getOnlyData();
    const bool empty = slot.monsterId == 0;
    if (m_currentDot) {
        m_currentDot->setPosition(dotAt(m_index));
    }
    if (m_expBar) {
        // An empty slot gets an empty bar whatever its figures say, and a general text in place of
        // an effect.
        m_expBar->setPercent(empty ? 0 : holyExpPercent(slot.exp, slot.nextExp));
    }
    setText(m_exp, strFormat("%d/%d", slot.exp, slot.nextExp));
    setText(m_altarLevel, std::to_string(header.altarLevel));
    setText(m_summoned, strFormat("%d/%d", header.summoned.count, header.summoned.limit));
    setText(m_name, text(strFormat("SSID_%d", slot.monsterId)));
    setText(m_level, std::to_string(slot.level));
    setText(m_effect, empty ? text("SSZY_0") : monsterEffect(slot.monsterId, slot.level));
}

// During the guide the altar does not follow the finger, which keeps the wanted slot in front.
void CMonsterAltar::ccTouchMoved(const Touch& touch) {
    if (!m_guided) {
        CHolyCarousel::ccTouchMoved(touch);
    }
}

void CMonsterAltar::ccTouchEnded(const Touch& touch) {
    CHolyCarousel::ccTouchEnded(touch);
    // The carousel handles the end of the touch first; then a short tap on the altar acts like the
    // change button.
    if (isTouchAccepted() && touchuEight(touch)) {
        changeHolyMonster();
    }
}

void CMonsterAltar::changeHolyMonster() {
    if (!holyData().slotAt(m_index).open) {
        return prompt(getOpenAltarLv(m_index));
    }
    // The panel has to be opened first, since the next line fetches it from the scene. It counts
    // places from 1, so slot 0 is place 1.
    scene().loadChangeMonsterUi();
    scene().getChangeMonster()->setPlace(m_index + 1);
}

// Sets the slot directly instead of sliding, so the figures and the front page both have to be
// renewed by hand.
void CMonsterAltar::altarEnd() {
    m_index = kBoughtSlot;
    callHolyDataUp(true);
    drawFront();
}

void CMonsterAltar::upEndAltar() {
    sound().playEffct("shengji.mp3");
    // The list may be shorter than the number of slots, so the last one is checked before it is
    // marked open. The redraw below then finds it open.
    if (auto& slots = holyData().getAltarData(); kBoughtSlot < std::ssize(slots)) {
        slots[kBoughtSlot].open = true;
    }
    drawFront();
    place(frontPage(), particleBurst("particles/upgrade_advanced.plist"), {}, {.z = 2});
    // Takes no more than there is: 1000 becomes 700, and 200 becomes 0 instead of going below it.
    player().premium -= std::min<std::uint32_t>(player().premium, kBoughtSlotPrice);
}

void CMonsterAltar::upChangeUi() {
    if (m_guided) {
        // The state has to change before the altar is loaded again, as the new screen reads it in
        // `init` and would otherwise start the guide once more.
        player().guideState = GuideState::HolyDone;
        return scene().loadAltar();
    }
    callHolyDataUp(false);
    drawFront();
}

void CMonsterAltar::describeHolyMonsterData() {
    Node* panel = CHolyDetails::open(this);
    place(panel, getLabel(altarText(0), 30, kCream, {300, 80}), {202, 460});
    // Text 0 is the title, so the effects begin at 1. Every level reached is green: at altar level
    // 3 the first three lines are. Level 1 stands at 375 and each further one 30 lower.
    for (int level = 1; level < std::ssize(CHolyDatbase::Get()->GetAlterMonster()); ++level) {
        const Colour colour = level <= holyData().getOnlyData().altarLevel ? kGreen : kGrey;
        place(panel, getLabel(altarText(level), 19, colour, {350, 80}, Align::Left), {200, 375 - 30 * (level - 1)});
    }
}

void CMonsterAltar::breakGuide() {
    showHolyStep(HolyStep::TapAltar);
    // A button without a picture, as large as the 330 by 330 area that `touchuEight` accepts. Its
    // own priority lets the tap work during the guide.
    place(this,
          getButton(nullptr, [this] { changeHolyMonster(); }, {.priority = kOverGuidePriority, .size = Size{330, 330}}),
          kWindowCentre, {.z = 3});
}

}  // namespace tavik
