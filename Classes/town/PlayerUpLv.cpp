/*
 * Shows the level-up popup from the gains that CBattleGainData holds. init builds all of it at
 * once, in order of the rows, and plays the fanfare; the gains are read only then, so they must be
 * in place before the popup is created. The confirm button ends it through removeUpLvUi, either by
 * rebuilding the town or by taking the popup away, and onExit lets go of the heading's texture and
 * the sound.
 */
#include "town/PlayerUpLv.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "town/TownFunctions.h"

namespace tavik {
namespace {

// The light lies above the rows of text but below the heading, which it shines behind.
enum Depth { kPanelZ = 2001, kWellZ = 2003, kContentZ = 2005, kLightZ = 2022, kHeadingZ = 2050 };

constexpr int kPriority = -129;
constexpr int kButtonPriority = -131;
// Titles and values stand 150 apart, at 300 and 450 or at 580 and 730, so boxes of this width meet
// without overlapping.
constexpr Size kTextBox{150, 80};
constexpr std::string_view kHeading = "ui/shenji.png";
constexpr std::string_view kFanfare = "upgrade.mp3";

}  // namespace

bool CCPlayerUpLv::init() {
    Layer::init();
    claimTouches(kPriority);
    place(this, colourLayer(kBlack, 190));
    Node* light = place(this, sprite("ui/light.png"), {485, 570}, {.z = kLightZ, .tag = kLightTag, .scale = 2});
    // Half a turn takes four seconds, so the light goes round once in eight.
    animate(light, repeatForever(rotateBy(4, 180)));
    place(this, sprite("ui/choujiangbg.png"), kWindowCentre, {.z = kPanelZ, .tag = kBackgroundTag});
    place(this, sprite(kHeading), {485, 495}, {.z = kHeadingZ, .tag = kHeadingTag});
    place(this, nineSlice("ui/propertyBg.png", {530, 290}), {480, 290}, {.z = kWellZ, .tag = kPanelTag});
    addGains();
    addNewFunction();
    const ButtonOptions ok{.caption = text("P_QUEDING"), .fontSize = 30, .priority = kButtonPriority};
    place(this,
          getButton(
              kPlainButton, [this] { removeUpLvUi(); }, ok),
          {480, 95}, {.z = kContentZ, .tag = kConfirmTag});
    sound().playEffct(kFanfare);
    return true;
}

void CCPlayerUpLv::addGains() {
    const LevelUp& gains = CBattleGainData::Get()->levelUp;
    addTitle("WJ_NUM", {300, 380}, kLevelsGainedTag);
    // A value takes the tag after its title's: 105 for the title, 106 here.
    addValue(strFormat("+%d", gains.levelsGained), {450, 380}, kLevelsGainedTag + 1);
    // The arrow belongs to a gain of exactly one level; a gain of two shows +2 alone.
    if (gains.levelsGained == 1) {
        place(this, sprite("ui/arrowGreen.png"), {430, 405}, {.z = kContentZ, .tag = kArrowTag, .rotation = -90});
    }
    addTitle("WJ_LV", {300, 330}, kNewLevelTag);
    addValue(strFormat("%d", gains.newLevel), {450, 330}, kNewLevelTag + 1);
    addTitle("WJ_QH_MAX", {580, 330}, kStrengthenCapTag);
    addValue(strFormat("%d", gains.strengthenCap), {730, 330}, kStrengthenCapTag + 1);
    addTitle("WJ_POWER", {580, 380}, kPowerTag);
    addValue(strFormat("+%d", gains.power), {730, 380}, kPowerTag + 1);

    // This row uses five tags in turn, 113 to 117: the title, then icon and amount for the
    // premium, then the same for the coins.
    addTitle("WJ_AWARD", {300, 280}, kAwardTag);
    place(this, nineSlice("ui/xianshi.png"), {335, 255}, {.z = kContentZ, .tag = kAwardTag + 1});
    addValue(strFormat("+%d", gains.premium), {450, 230}, kAwardTag + 2);
    place(this, nineSlice("ui/jinbi.png"), {335, 205}, {.z = kContentZ, .tag = kAwardTag + 3});
    addValue(strFormat("+%d", gains.coins), {450, 180}, kAwardTag + 4);
}

void CCPlayerUpLv::addNewFunction() {
    // Zero means that nothing new has opened. Any other value is taken as a TownId, so 2005 would
    // show the altar's icon.
    if (CBattleGainData::describe == 0) {
        return;
    }
    addTitle("WJ_NEWFUN", {580, 280}, kNewFunctionTag);
    // An id that the table lacks leaves the title without an icon.
    if (const MAINTOWNCONFIG* function = townFunction(static_cast<TownId>(CBattleGainData::describe))) {
        Node* icon = place(this, getCCSprite(function->icon, kTownIconAtlas), {580, 225},
                           {.z = kContentZ, .tag = kNewFunctionIconTag});
        place(icon, sprite("ui/everygoods2.png"), {45, 45}, {.z = -1, .scale = 0.8f});
    }
}

void CCPlayerUpLv::addTitle(std::string_view key, Point at, int tag) {
    place(this, getLabel(text(key) + ":", 27, kWhite, kTextBox), at, {.z = kContentZ, .tag = tag});
}

void CCPlayerUpLv::addValue(std::string_view value, Point at, int tag) {
    // Aligned to the left, the values of a column begin at the same place however many digits they
    // have.
    place(this, getLabel(value, 27, kGreen, kTextBox, Align::Left), at, {.z = kContentZ, .tag = tag});
}

// A new function is announced by the town.
void CCPlayerUpLv::removeUpLvUi() {
    if (scene().getNewFunId() != 0) {
        return scene().replaceMainTown();
    }
    // The scene's pointer is cleared first, because the popup may be destroyed as it leaves its
    // parent. Nothing here may use it after that.
    scene().setPlayerUpLv(nullptr);
    removeFromParent();
}

void CCPlayerUpLv::onExit() {
    Layer::onExit();
    textures::drop(kHeading);
    if (sound().effectsOn()) {
        // The sound is stopped before its file is released, in case the popup closes while the
        // fanfare still plays.
        sound().stopEffectSound();
        sound().releaseEffectSound(kFanfare);
    }
}

}  // namespace tavik
