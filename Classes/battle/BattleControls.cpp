// The battle screen's speed and control buttons. Each caption names what a tap switches to.
#include "battle/ControllableFightLayer.h"
#include "battle/FightCardManager.h"
#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Director.h"

namespace tavik {
namespace {

constexpr std::string_view kButtonPicture = "ui/backbutton1.png";
constexpr int kTrebleSpeedVipLevel = 3;
// The control button's id; the speed button's is the speed.
constexpr int kManualId = 10;
constexpr int kAutomaticId = 11;

// `nameKey` is the button's caption while this speed is the next one; `promptKey` announces it
// once it is chosen.
struct SpeedSetting {
    float timeScale;
    std::string_view nameKey;
    std::string_view promptKey;
};

SpeedSetting settingOf(FightSpeed speed) {
    switch (speed) {
        case FightSpeed::Normal: return {1.2f, "NORMAL_SPEED", "NORMAL_SPEED_PLAY"};
        case FightSpeed::Double: return {2, "DOUBLE_SPEED", "DOUBLE_SPEED_PLAY"};
        default: return {3, "TREBLE_SPEED", "TREBLE_SPEED_PLAY"};
    }
}

// Cycles from Normal to Double to Treble and back. Below VIP level 3 Treble is left out, and
// Double goes straight to Normal.
FightSpeed speedAfter(FightSpeed speed) {
    if (speed == FightSpeed::Normal) {
        return FightSpeed::Double;
    }
    const bool mayTreble = player().vipLevel >= kTrebleSpeedVipLevel;
    return speed == FightSpeed::Double && mayTreble ? FightSpeed::Treble : FightSpeed::Normal;
}

void showCaption(CCButton& button, std::string_view key, Colour colour) {
    button.setCaption(text(key));
    button.caption()->setColour(colour);
}

// Sets one speed but captions the button with the one after it: at Normal the scale is 1.2 and the
// caption comes from DOUBLE_SPEED.
void applySpeed(CCButton& button, FightSpeed speed, Colour captionColour) {
    director().setTimeScale(settingOf(speed).timeScale);
    button.setId(speed);
    showCaption(button, settingOf(speedAfter(speed)).nameKey, captionColour);
}

// The id and colour tell the mode now in force, the caption the one that a tap leads to.
void showMode(CCButton& button, FightMode mode) {
    button.setId(mode == FightMode::Automatic ? kAutomaticId : kManualId);
    showCaption(button, mode == FightMode::Manual ? "AUTO_MODEL" : "CONTROLLABLE_MODEL",
                mode == FightMode::Automatic ? kYellow : kWhite);
}

CCButton* addCornerButton(Node* row, FieldSide corner, OnClick onClick, bool disabled) {
    CCButton* button =
        getButton({kButtonPicture}, std::move(onClick), {.caption = "", .fontSize = 22, .priority = kBattlePriority});
    button->setImageForState(graySprite(kButtonPicture), ButtonState::Disabled);
    button->setDisable(disabled);
    // Half its own width from the edge, so that the button just touches it: a width of 120 gives
    // 60 before mirroring.
    return place(row, button, mirrored({sizeOf(button).width / 2, 40}, corner));
}

}  // namespace

void CControllableFightLayer::_initSpeedAndFightButton(Node* interface) {
    constexpr int kLastStoryStep = 2;  // of the tutorial, before its opening fight
    const int guideStep = player().guideStep;
    // The row starts 80 below its place and slides up after the intro.
    Node* row = place(interface, make<Node>(), {0, -80});
    row->run(sequence(afterIntro(1.6f), moveTo(0.2f, {0, 0})));

    // Locked in tutorial steps 1 and 2. The control button further down is locked in every
    // tutorial step and in replays.
    m_speedButton = addCornerButton(
        row, FieldSide::Own, [this] { _speedSwitch(); }, inRange(guideStep, 1, kLastStoryStep));
    applySpeed(*m_speedButton, scene().getFightSpeed(), kYellow);

    m_controlButton = addCornerButton(
        row, FieldSide::Enemy, [this] { _modelSwitch(); }, fight().isReplay() || guideStep != 0);
    // Has to come before showMode, which reads the mode for the caption. A replay keeps the mode
    // it has.
    if (!fight().isReplay() && fight().g_bIsFirstFight) {
        fight().g_iControlModel = FightMode::Manual;
    }
    showMode(*m_controlButton, fight().g_iControlModel);
}

void CControllableFightLayer::_speedSwitch() {
    // The scene keeps the speed, and _initSpeedAndFightButton starts from it when it builds the
    // buttons.
    const FightSpeed speed = speedAfter(scene().getFightSpeed());
    scene().setFightSpeed(speed);
    // White marks the end of the cycle, where the next tap returns to Normal.
    applySpeed(*m_speedButton, speed, speedAfter(speed) == FightSpeed::Normal ? kWhite : kYellow);
    prompt(text(settingOf(speed).promptKey));
}

void CControllableFightLayer::_modelSwitch() {
    // The opening fight stays in the manual mode that _initSpeedAndFightButton gave it.
    if (fight().g_bIsFirstFight) {
        return prompt(text("MODEL_ERROR"));
    }
    const FightMode mode = fight().g_iControlModel == FightMode::Automatic ? FightMode::Manual : FightMode::Automatic;
    // Stored twice: in the scene, and in the running fight, whose value this switch reads.
    scene().setFightModele(mode);
    fight().g_iControlModel = mode;
    showMode(*m_controlButton, mode);
    prompt(text(mode == FightMode::Manual ? "CONTROLLABLE_MODEL_PLAY" : "AUTO_MODEL_PLAY"));
}

}  // namespace tavik
