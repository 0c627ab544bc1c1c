/*
 * Stacks an own card's portrait from pictures and turns its rage value into a control for ordering
 * the skill. resetPower fills the bar and, at full rage, enables the button and starts a pulse. A
 * tap in manual mode queues the slot with the running fight, disables the button and sends a
 * picture flying to the card's place on the field. The casting flag set by that tap keeps repeated
 * full-rage updates from enabling the button again until a value below full arrives.
 */
#include "battle/FightCardIcon.h"

#include "battle/FightCardManager.h"
#include "battle/RunningFight.h"
#include "core/Ui.h"
#include "widgets/Effects.h"
#include "widgets/Guide.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

enum Z { kGlowZ = -1, kFrameZ, kFaceZ, kFlashZ, kCasterZ = 10 };

constexpr int kFlashOpacity = 74;

}  // namespace

CFightCardIcon* CFightCardIcon::Create(const TEAMDATA& card, CFightCardManager* director) {
    auto* icon = make<CFightCardIcon>();
    // build uses the slot as the button's id, so it has to be set first.
    icon->m_slot = card.slot;
    icon->m_director = director;
    return icon->build(card) ? icon : nullptr;
}

bool CFightCardIcon::build(const TEAMDATA& card) {
    Sprite* frame = place(this, sprite(getBoxNameBytag(card.quality)), {}, {.z = kFrameZ});
    m_greyPicture = place(this, graySprite(card.iconPath), {}, {.z = kFaceZ, .visible = false});
    m_picture = place(this, sprite(card.iconPath), {}, {.z = kFaceZ});
    Sprite* track = place(this, sprite("card/life2.png"), {0, -65}, {.z = kFaceZ});
    m_powerBar = place(track, progress("card/power.png", static_cast<float>(card.rage)), sizeOf(track).centre());
    m_button = getButton(nullptr, [this] { _btnClick(); },
                         {.priority = kBattlePriority, .id = m_slot, .size = sizeOf(frame), .disabled = true});
    addChild(m_button, kFaceZ);
    m_fullGlow = place(this, frameSprite("powerfull.png"), {}, {.z = kGlowZ, .visible = false});
    // The offset of -47 is half of 94, which centres the square on the icon's origin.
    m_flash = place(this, colourLayer(kWhite, kFlashOpacity, {94, 94}), {-47, -47}, {.z = kFlashZ, .visible = false});
    return frame && m_greyPicture && m_picture && track && m_powerBar && m_fullGlow;
}

void CFightCardIcon::resetPower(float percent) {
    m_powerBar->setPercent(percent);
    // The button is not disabled here; a tap with too little rage is turned away in _btnClick
    // instead.
    if (percent < kFullRage) {
        stopGlow();
        m_casting = false;
    } else if (!m_casting) {
        m_button->setDisable(false);
        startGlow();
        if (m_director->lesson() == BattleLesson::RageAwaited) {
            m_director->setLesson(BattleLesson::RageReady);
        }
    }
}

void CFightCardIcon::resetIconColor(bool alive) {
    m_picture->setVisible(alive);
    m_greyPicture->setVisible(!alive);
}

void CFightCardIcon::setDisableClick(bool disable) {
    m_button->setDisable(disable);
}

void CFightCardIcon::startGlow() {
    // resetPower may come here on several full-rage updates in a row, and each pass would stack
    // another pair of endless actions on the running ones.
    if (m_fullGlow->isVisible()) {
        return;
    }
    m_fullGlow->setVisible(true);
    m_flash->setVisible(true);
    run(repeatForever(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, kRestingScale))));
    m_flash->run(repeatForever(sequence(fadeTo(0.5f, kFlashOpacity), fadeTo(0.5f, 0))));
}

void CFightCardIcon::stopGlow() {
    m_fullGlow->setVisible(false);
    m_flash->setVisible(false);
    m_flash->stopAllActions();
    stopAllActions();
    // Stopping the actions freezes the scale somewhere between 0.9 and 1, so it is put back by
    // hand.
    setScale(kRestingScale);
}

void CFightCardIcon::_btnClick() {
    // RageReady holds the director's tick and None releases it. This stands before the checks
    // below, so a tap that orders nothing still ends the hold.
    if (m_director->lesson() == BattleLesson::RageReady) {
        removeSprogPilot(m_director->getParent());
        fight().g_bRefrashUI = true;
        m_director->setLesson(BattleLesson::None);
    }
    if (fight().g_iControlModel != FightMode::Manual || m_powerBar->getPercent() < kFullRage) {
        return;
    }
    fight().queueStep(m_slot);
    m_button->setDisable(true);
    m_casting = true;

    Sprite* go = frameSprite("go.png");
    if (!go) {
        return;  // the skill is queued all the same
    }
    const Action flight = spawn(moveTo(0.3f, CFightCardTeamData::positionOf(m_slot)), scaleTo(0.3f, 0.1f));
    animate(place(getParent(), go, convertToWorld({})), sequence(flight, removeSelf()));
    stopGlow();
    addChild(effectOnce("caster"), kCasterZ);
    m_director->updateCard(m_slot, true);
}

}  // namespace tavik
