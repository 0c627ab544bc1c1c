/*
 * Builds a modal question about a skill upgrade on the running scene and reports the answer to a
 * delegate. instance() creates the popup or reuses the open one, init() lays out fixed texts, five
 * slots and two buttons, and a press on either button ends in btnCallBack(), which also closes the
 * popup.
 */
#include "cards/TipsForSkillUp.h"

#include <array>

#include "cards/GrowthUi.h"
#include "engine/Director.h"

namespace tavik {

CTipsForSkillUp* CTipsForSkillUp::instance(CTipsForSkillUpDelegate* delegate) {
    // An open popup keeps its contents; only its delegate changes, so the earlier delegate gets no
    // answer.
    CTipsForSkillUp* popup =
        current() ? current() : createCurrent(director().getRunningScene(), kGrowthPopupZ, kWindowCentre);
    popup->setDelegate(delegate);
    return popup;
}

Sprite* CTipsForSkillUp::createAniForPlusSymbol(Node* parent, Point position) {
    Sprite* plus = parent ? place(parent, sprite("ui/plusGreen.png"), position, {.z = 100}) : nullptr;
    // One blink takes a second, half fading in and half fading out, and repeats without end.
    animate(plus, repeatForever(sequence(fadeIn(0.5F), fadeOut(0.5F))));
    return plus;
}

bool CTipsForSkillUp::init() {
    Layer::init();
    loadStaticUI();
    claimTouches(kGrowthPopupPriority);
    return true;
}

void CTipsForSkillUp::loadStaticUI() {
    constexpr Size kWide{150, 30};
    addRuledShade(this, 130, -70);
    place(this, sprite("ui/propsBg2.png"), {-150, 195});
    place(this, leftLabel("jinengmingcheng", 27, kYellow, kWide), {0, 220});
    place(this, leftLabel("LV:", 22), {-28, 170});
    place(this, leftLabel("12", 22, kMagenta, {60, 30}), {-10, 170});
    place(this, leftLabel(text("J_SHANGHAI"), 22), {100, 170});
    place(this, leftLabel("12~50", 22, kMagenta, kWide), {180, 170});
    constexpr std::array kSlotXs{-290, -145, -5, 134, 273};
    for (int slotIndex = 0; slotIndex < std::ssize(kSlotXs); ++slotIndex) {
        // The slots do nothing when pressed. Each carries its index from 0 to 4 as its tag.
        CCButton* slot = getButton({"ui/propsBg2.png", "ui/propsBg1.png"}, [] {}, {.priority = kGrowthPopupPriority});
        createAniForPlusSymbol(place(this, slot, {kSlotXs.at(slotIndex), 27}, {.z = 1, .tag = slotIndex}), {20, 20});
    }
    place(this, leftLabel(text("J_CHENGGONGLI"), 22), {-200, -100});
    place(this, leftLabel(text("J_CGL1"), 22, kMagenta, kWide), {-100, -100});
    place(this, leftLabel(text("J_XUTONGQIAN"), 22), {130, -100});
    place(this, leftLabel("12050", 22, kMagenta, kWide), {230, -100});
    addChoice(BTNSEL_TYPE_TAG::Confirm, kGreenButton, "P_QUEDING", 160);
    addChoice(BTNSEL_TYPE_TAG::Cancel, kRedButton, "P_QUXIAO", -200);
}

void CTipsForSkillUp::addChoice(BTNSEL_TYPE_TAG choice, const ButtonLook& look, std::string_view captionKey, float x) {
    // The choice is captured by value, so both buttons share btnCallBack().
    CCButton* button = getButton(look, [this, choice] { btnCallBack(choice); },
                                 {.caption = text(captionKey), .priority = kGrowthPopupPriority});
    // The buttons are tagged from 100, confirm first.
    place(this, withLayeredPress(button, look), {x, -220}, {.z = 3, .tag = 100 + static_cast<int>(choice)});
}

void CTipsForSkillUp::btnCallBack(BTNSEL_TYPE_TAG choice) {
    // The delegate hears the choice while the popup still exists. Freeing it has to stay the last
    // step, since m_delegate is a member.
    if (m_delegate) {
        m_delegate->TipsForSkillUpDelegate(choice);
    }
    freeInstance();
}

}  // namespace tavik
