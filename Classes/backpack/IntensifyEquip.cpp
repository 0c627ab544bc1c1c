/*
 * Lets the player pick a higher level for a piece of equipment, pays for it and shows the outcome.
 * The slider moves m_target between the piece's level and m_highest, and each change of level
 * rewrites the "after" figures and the cost. Confirming takes the coins at once and remembers them
 * in m_paid; the server's reply then updates the piece, gives the coins back on failure and starts
 * the screen afresh. During the tutorial the same steps also move the guide from the slider to the
 * strengthen button and on to the home button.
 */
#include "backpack/IntensifyEquip.h"

#include <algorithm>
#include <utility>

#include "backpack/PageText.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/SoundController.h"
#include "data/Backpacks.h"
#include "data/QualityColour.h"
#include "engine/Slider.h"
#include "events/PilotManager.h"
#include "net/Request.h"
#include "widgets/AttributeRows.h"
#include "widgets/Effects.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr std::string_view kSound = "qianghua.mp3";
constexpr std::string_view kBoxPicture = "ui/promptBoxBg1.png";
constexpr Point kIconAt{480, 490};
constexpr int kButtonPriority = 99;
constexpr int kSliderPriority = -6;
constexpr int kAboveTutorial = -130;
constexpr int kBelowTutorial = 1;
constexpr std::uint8_t kSuccess = 1;

// The tutorial step of this screen, which is also its pilot's id, and that pilot's steps.
constexpr int kLesson = 11;
enum LessonStep { kDragSlider = 3, kStrengthen, kGoHome };

}  // namespace

// The rule is only half filled here; its stat and quality come from the piece itself in init.
CIntensifyEquip::CIntensifyEquip(int equipKey, float growth, int baseValue)
    : m_key(equipKey), m_rule{.baseValue = baseValue, .growth = growth} {
    sound().preloadEffectSound(kSound);
}

CIntensifyEquip::~CIntensifyEquip() {
    sound().stopEffectSound();
    sound().releaseEffectSound(kSound);
}

// Looked up anew on each call and null once the key has no piece, which is why confirm and
// responseRenewUi test it again.
EQUIPDATA* CIntensifyEquip::piece() const {
    return getEquipDataFromPackage(m_key);
}

bool CIntensifyEquip::init() {
    if (!piece()) {
        return false;
    }
    Layer::init();
    // Must precede loadBaseUi: the captions need the stat, and the cost and value are worked out
    // from this rule.
    m_rule.stat = mainStatOf(piece()->equipId);
    m_rule.quality = piece()->quality;
    loadBaseUi();
    return true;
}

void CIntensifyEquip::loadBaseUi() {
    place(this, sprite("ui/equipForceTips.jpg"), kWindowCentre, {.scale = 1.1f});
    m_home = place(this, getButton({"ui/home.png"}, [this] { exit(); }, {.priority = kButtonPriority}), {880, 602},
                   {.tag = kHomeTag});
    m_strengthen =
        getButton(kPlainButton, [this] { confirm(); }, {.caption = text("J_QIANHUA_"), .priority = kButtonPriority});
    place(this, m_strengthen.get(), {480, 70}, {.tag = kStrengthenTag});
    loadEquipIcon();
    Node* nature = place(this, make<Node>(), {}, {.tag = kNatureTag});
    m_before = loadNature(nature, 0, "J_QIANGHUAQIAN", kWhite);
    m_after = loadNature(nature, 1, "J_QIANGHUAHOU", kGreen);
    m_before.level->setTag(kBeforeLevelTag);
    m_before.value->setTag(kBeforeValueTag);
    needMoney();
    loadUseCoin();
    // Needs the strengthen button and all figure, cost and coin labels to exist, because it writes
    // to them.
    initialAgain();
    // renewUi has just written the value computed by the rule. Until the slider reaches another
    // level, the stored main value stands there instead, so both boxes agree on opening.
    m_after.value->setString(m_before.value->getString());

    if (player().guideStep == kLesson) {
        scene().loadPilotUi(kLesson, kDragSlider, true);
        // Has to follow initialAgain, which creates the slider with its ordinary priority.
        m_slider->setTouchPriority(kAboveTutorial);
    }
}

void CIntensifyEquip::loadEquipIcon() {
    place(this, sprite("ui/up.png"), {470, 600});
    place(this, sprite("ui/backline.png"), {480, 555});
    place(this, sprite("ui/arrowGreen.png"), {473, 320});
    place(this, getShop(piece()->quality, piece()->iconFile), kIconAt);
    place(this, nineSlice(kBoxPicture, {140, 30}), {480, 422});
    Label* name = place(this, fitLine(getLabel(piece()->name, 22, kWhite, {200, 30}), 134), {480, 419});
    setColorBySort(name, piece()->quality);
}

CIntensifyEquip::Figures CIntensifyEquip::loadNature(Node* container, int column, std::string_view titleKey,
                                                     Colour colour) const {
    constexpr Size kBox{150, 34};
    // Column 0 is the left box and column 1 the right one, 215 further on, so the box centres lie
    // at x 363 and 578.
    const int dx = 215 * column;
    place(container, nineSlice(kBoxPicture, {160, 130}), {363 + dx, 320});
    place(container, getLabel(text(titleKey), 22, kCream, kBox), {375 + dx, 353});
    const auto addRow = [&](std::string_view caption, int y) {
        addText(container, caption, {385 + dx, y}, {.colour = kCream, .box = kBox, .room = 58});
        return addText(container, "", {445 + dx, y}, {.colour = colour, .box = kBox});
    };
    return {addRow(text("J_DENGJI"), 318), addRow(statName(m_rule.stat) + ":", 280)};
}

void CIntensifyEquip::needMoney() {
    Node* cost = place(this, make<Node>());
    place(cost, nineSlice(kBoxPicture, {250, 55}), {485, 150});
    place(cost, sprite("ui/jinbi.png"), {475, 150});
    place(cost, getLabel(text("J_HUAFEI"), 22, kCream, {150, 30}), {420, 148});
    m_cost = addText(cost, "0", {660, 148}, {.box = {300, 30}});
}

void CIntensifyEquip::loadUseCoin() {
    Node* coins = place(this, make<Node>(), {}, {.tag = kCoinsTag});
    place(coins, sprite("ui/jinbi.png"), {30, 32});
    m_coins = addText(coins, "", {210, 25}, {.colour = kCream, .box = {300, 35}});
}

// Starts afresh from the piece's level and the player's coins.
void CIntensifyEquip::initialAgain() {
    m_level = m_target = piece()->level;
    // Depends on the current coins and levels, so it is worked out again after each reply.
    m_highest = m_rule._mathMeetMaxLv(m_level, player().level, player().coins);
    m_before.level->setString(std::to_string(m_level));
    m_before.value->setString(std::to_string(piece()->mainValue));
    m_coins->setString(std::to_string(player().coins));
    // A player at level 30 may have equipment up to level 60; a piece already there turns the
    // button off.
    if (m_level >= maxEquipLevel(player().level)) {
        m_strengthen->setDisable(true);
    }
    renewUi();
    loadControlSlider();
}

// The thumb starts at the target and cannot go below it.
void CIntensifyEquip::loadControlSlider() {
    removeNode(m_slider);
    m_slider = make<Slider>(sprite("ui/latiao.png"), sprite("ui/latiao.png"), sprite("ui/equipForce_slider.png"));
    m_slider->setTouchPriority(kSliderPriority);
    m_slider->setMaximum(static_cast<float>(maxEquipLevel(player().level)));
    // The scale runs to the player's equipment cap, but the thumb stops at the level that
    // m_highest allows.
    m_slider->setMaximumAllowed(static_cast<float>(m_highest));
    m_slider->setMinimumAllowed(static_cast<float>(m_target));
    m_slider->setValue(static_cast<float>(m_target));
    m_slider->onValueChanged([this](float value) { valueChanged(value); });
    place(this, m_slider.get(), {480, 242}, {.anchor = anchor::kTop});
}

void CIntensifyEquip::valueChanged(float value) {
    // The slider gives fractions, which are cut off: from level 10, a value of 12.7 means target
    // 12. Moving on to 12.9 gives 12 again, so the exchange finds no change and nothing is
    // redrawn.
    const int target = std::max(static_cast<int>(value), m_level);
    if (std::exchange(m_target, target) == target) {
        return;
    }
    renewUi();
    // The lesson goes on only once the thumb has reached the highest level. The new slider then
    // has that level as both its lower and upper limit, so the choice stays fixed, and raising
    // guideStep from 11 to 12 keeps this branch from running twice.
    if (target == m_highest && player().guideStep == kLesson) {
        loadControlSlider();
        ++player().guideStep;
        guideTo(m_strengthen, kLesson, kStrengthen);
    }
}

void CIntensifyEquip::renewUi() {
    m_after.level->setString(std::to_string(m_target));
    m_after.value->setString(std::to_string(m_rule.getBaseAttribute(m_target)));
    m_cost->setString(std::to_string(m_rule._costSum(m_level, m_target)));
}

void CIntensifyEquip::confirm() {
    if (!piece() || m_target <= m_level) {
        return prompt(text("J_QHDDDTXZQHDJ"));
    }
    // The server gets the number of levels to add, not the target: from 5 to 8 it is sent 3.
    request(Request::StrengthenEquip).u16(piece()->equipId).u16(m_key).u16(m_target - m_level).sendAndWait();
    // Capped at the coins in hand, so the subtraction cannot go below zero. The amount is kept
    // because a refund must match what was really taken.
    m_paid = static_cast<std::uint32_t>(std::min<std::int64_t>(m_rule._costSum(m_level, m_target), player().coins));
    player().coins -= m_paid;
    // Tests for any running tutorial, since valueChanged has already moved the step past kLesson.
    if (player().guideStep != 0) {
        guideTo(m_home, kLesson, kGoHome);
        m_strengthen->setButtonPriority(kBelowTutorial);
    }
}

void CIntensifyEquip::responseRenewUi(CPackage& reply) {
    EQUIPDATA* strengthened = piece();
    if (!strengthened) {
        return;
    }
    // The fields must be read in this order. Level, value and price follow the result byte on
    // failure as well, so they are stored in both cases.
    const bool succeeded = reply.u8() == kSuccess;
    strengthened->level = reply.u16();
    strengthened->mainValue = reply.u16();
    strengthened->price = reply.u32();
    if (succeeded) {
        place(this, particleBurst("particles/equip_success.plist"), kIconAt, {.z = 4});
        prompt(text("J_ZBQIANGHUACG"));
        // An ownerKey below 1 leads to a refresh of the player's data, any other to one of the
        // formation.
        request(strengthened->ownerKey < 1 ? Request::PlayerUpdate : Request::Formation).sendAndWait();
    } else {
        prompt(text("J_ZBQIANGHUASB"));
        player().coins = addSaturated(player().coins, m_paid);
    }
    // The payment is settled either way; clearing it keeps a later failure from refunding it
    // again.
    m_paid = 0;
    sound().playEffct(kSound);
    // Comes after the new level and any refund are stored, because the figures, limits and slider
    // are rebuilt from them.
    initialAgain();
}

void CIntensifyEquip::exit() {
    // A running tutorial overrides the entrance and leads to the main screen.
    if (player().guideStep != 0) {
        scene().replaceMain();
    } else if (s_iEntrance == GrowthEntrance::Lineup) {
        scene().replaceCard(LineupMode::Own);
    } else {
        scene().replaceBackpack(BackpackTab::Equipment);
    }
}

}  // namespace tavik
