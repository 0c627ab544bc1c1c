/*
 * Sets up the battlefield and drives the battle from a repeating tick. The constructor places the
 * figures and schedules their entry; each arriving card lowers a counter, and at zero the tick
 * starts the passive-skill announcements, after which the first step is requested. From then on
 * the tick waits for the worker's step and shows either a round end or the first attack in the
 * list. The phase keeps these stages apart, so a tick that comes too early does nothing.
 */
#include "battle/FightCardManager.h"

#include <algorithm>

#include "battle/Buff.h"
#include "battle/CardShadow.h"
#include "battle/FightCard.h"
#include "battle/OpenFightLayer.h"
#include "battle/RunningFight.h"
#include "battle/rules/FightSteps.h"
#include "core/SoundController.h"
#include "core/Text.h"
#include "data/BattleGainData.h"
#include "data/TollgateData.h"
#include "engine/Log.h"

namespace tavik {
namespace {

constexpr float kBuffSeconds = 1.5f;
constexpr int kBossVocation = 0;

void loadSkillAtlases() {
    for (int number = 1; number <= 6; ++number) {
        atlases::add(strFormat("effect/skill%d.plist", number));
    }
    atlases::add("effect/skillname.plist");
}

BattleLesson lessonOf(std::uint32_t fightId, int openIndex) {
    constexpr std::uint32_t kRageLessonFight = 100005;
    constexpr int kRageLessonIndex = 4;
    // The open index has to match as well, so the same fight brings no lesson once the player has
    // moved on. Fight 100005 goes with index 4 because fight numbers count from one and the index
    // from zero.
    if (fightId == kDropLessonFight && openIndex == 0) {
        return BattleLesson::DropAwaited;
    }
    return fightId == kRageLessonFight && openIndex == kRageLessonIndex ? BattleLesson::RageAwaited
                                                                        : BattleLesson::None;
}

bool holdsBattle(BattleLesson lesson) {
    // The values 10 and 20 let the tick run, while 12, 21 and 22 hold it.
    return static_cast<int>(lesson) % 10 != 0;
}

Action settle(float scale, float bounce) {
    // With a scale of 0.8 and a bounce of 1.1 the node goes to 0.8, swells to 0.88 and returns to
    // 0.8, in a quarter of a second.
    return sequence(scaleTo(0.1f, scale), scaleTo(0.1f, bounce * scale), scaleTo(0.05f, scale));
}

}  // namespace

CFightCardManager::CFightCardManager(std::shared_ptr<CFightCardTeamData> team) : m_team(std::move(team)) {
    loadSkillAtlases();
    for (int slot = 1; slot <= kSideSize; ++slot) {
        for (const TEAMDATA* data : {m_team->card(slot), m_team->card(slot + kSideSize)}) {
            if (data) {
                addFigure(*data);
            }
        }
    }
    place(this, sprite(strFormat("scene/%d.jpg", m_team->sceneId)), kWindowCentre, {.z = kBackgroundZ, .scale = 1.11f});
    scheduleOnce(&CFightCardManager::_joinFight, COpenFightLayer::introDelay(m_team->boss));
    m_lesson = lessonOf(m_team->fightId, CTollgateData::Get()->GetOpenIdx());
    schedule(&CFightCardManager::_updateSelf, 0.03f);
}

CFightCardManager::~CFightCardManager() {
    CBattleGainData::Get()->freeBattleGainData();
}

const CFightCardManager::Figure& CFightCardManager::figureAt(int slot) const {
    // A shared empty figure lets a reference be returned for a slot out of range, so cardAt gives
    // null there instead of reading past the array.
    static const Figure kNobody;
    return isSlot(slot) ? m_figures[static_cast<std::size_t>(slot - 1)] : kNobody;
}

void CFightCardManager::addFigure(const TEAMDATA& data) {
    const FieldSide side = sideOf(data.slot);
    // The boss flag counts on the enemy side only; an own card that carries it is built and enters
    // like any other.
    const bool boss = data.boss && side == FieldSide::Enemy;
    const Point wings{-700 * facing(side), 0};
    auto& [card, shadow] = m_figures[static_cast<std::size_t>(data.slot - 1)];

    card = place(this, CFightCard::Create(data.pictureName, data.position, data.scale, data.name, boss, side),
                 data.position + wings, {.z = data.zOrder});
    if (card) {
        card->ResetFrame(boss ? CCardShow::kBossQuality : data.quality);
        card->setVocational(boss ? kBossVocation : static_cast<int>(data.type));
        card->setAttackStyle(static_cast<std::uint16_t>(data.attackStyle));
        // Only cards that were made are counted, since each of them calls _joinedCallback once. A
        // count that is too high would leave the battle in the Entering phase for good.
        ++m_entriesAwaited;
    }

    const float size = boss ? kBossEnlargement * data.scale : data.scale;
    const Point ground = data.position - Point{0, kGroundDepth * size};
    // A boss's shadow stands on its ground point from the start because _bossJoin moves only the
    // card. Other shadows wait in the wings and run in with their cards.
    shadow = place(this, CCardShadow::Create(ground, data.scale, side), boss ? ground : ground + wings,
                   {.z = data.zOrder - 1, .scale = size});
}

void CFightCardManager::updateCard(int slot, bool on) {
    // An icon's tap can come while the worker is computing, so the team data that livingCard reads
    // is guarded by the lock.
    const auto lock = fight().lock();
    if (CFightCard* card = m_team->livingCard(slot) ? cardAt(slot) : nullptr) {
        on ? card->prepareBaseSkillAnimation() : card->stopAnimation();
    }
}

void CFightCardManager::_joinFight() {
    float ownWait = 0;
    float enemyWait = 0;
    // Each side keeps its own wait, and an empty slot adds nothing to it: three cards start at 0,
    // 0.2 and 0.4 seconds wherever the gaps are.
    for (const int slot : {3, 2, 1, 6, 5, 4}) {
        ownWait += _cardJoin(slot, ownWait);
        enemyWait += _cardJoin(slot + kSideSize, enemyWait);
    }
    sound().playEffct("joinfight.mp3");
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (cardAt(slot) && cardAt(slot)->isBoss()) {
            // A boss waits for the longer of the two queues, so with three own cards and no other
            // enemy it starts after 0.6 seconds.
            _bossJoin(slot, std::max(ownWait, enemyWait));
        }
    }
}

float CFightCardManager::_cardJoin(int slot, float wait) {
    const auto& [card, shadow] = figureAt(slot);
    if (!card || card->isBoss()) {
        return 0;
    }
    const Stance& stance = card->stance();
    const auto enter = [&](Node* node, float dy, const Action& then) {
        node->setScale(1.2f * stance.scale);
        node->run(sequence(delay(wait), moveTo(0.5f, stance.fromHome(32, dy)), moveTo(0.1f, stance.fromHome(0, dy)),
                           settle(stance.scale, 1.1f), then));
    };
    // Only the card's sequence reports the arrival. The shadow gets an empty last step, or one
    // figure would lower the counter twice.
    enter(card, 0, call([this] { _joinedCallback(); }));
    if (shadow) {
        enter(shadow, -kGroundDepth * stance.scale, {});
    }
    return 0.2f;
}

void CFightCardManager::_bossJoin(int slot, float wait) {
    CFightCard* boss = cardAt(slot);
    const Stance& stance = boss->stance();
    boss->setScale(1.5f * stance.scale);
    boss->setPosition(stance.home + Point{40, 500});
    boss->setRotation(15);
    boss->run(sequence(delay(wait), moveTo(0.4f, stance.home - Point{10, 30}), moveTo(0.05f, stance.home),
                       settle(stance.scale, 1.2f)));
    // This runs beside the sequence above. The fall takes 0.4 + 0.05 seconds, so the tilt is
    // straightened from the moment of landing, and the arrival is reported 0.1 seconds later while
    // the scale is still settling.
    boss->run(sequence(delay(wait + 0.45f), rotateTo(0.1f, 0), call([this] { _joinedCallback(); })));
}

void CFightCardManager::_playBuffAnimation() {
    // Leaving Entering at once keeps the next tick, which still finds the counter at zero, from
    // starting the announcements again.
    m_phase = Phase::Buffing;
    int mostBuffs = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (CFightCard* card = cardAt(slot)) {
            TEAMDATA& data = *m_team->card(slot);
            mostBuffs = std::max(mostBuffs, announcePassiveSkills(data, *card));
            applyOpeningRage(data, m_team->rageGains);  // a card that could not be made gains nothing
        }
    }
    // Without this check a battle with no passive skills would ask for a repeat of -1.
    if (mostBuffs > 0) {
        schedule(&CFightCardManager::_playBuffSound, 1.3f, {.repeat = mostBuffs - 1, .delay = 0.1f});
    }
    // The cards announce side by side, so the longest list sets the wait: cards with one and three
    // passive skills give 4.5 seconds, and none at all gives no wait.
    scheduleOnce(&CFightCardManager::_playBuffEnd, static_cast<float>(mostBuffs) * kBuffSeconds);
}

int CFightCardManager::announcePassiveSkills(const TEAMDATA& data, CFightCard& card) {
    int count = 0;
    for (const FightSkill& skill : data.skills) {
        if (isPassiveSkill(skill.id)) {
            // The values are unsigned, so the base is capped at the maximum before subtracting. A
            // base of 800 and a maximum of 1000 give 200, while a base of 1200 gives 0 instead of
            // wrapping round.
            const std::uint32_t life = CBuff::raisesLife(skill.id) ? data.maxHp - std::min(data.baseHp, data.maxHp) : 0;
            // The count before the increment spaces one card's buffs at 0, 1.5 and 3 seconds.
            const float wait = static_cast<float>(count++) * kBuffSeconds;
            place(&card, createNode<CBuff>(skill.id, wait, &card, data.boss, life), {}, {.z = kNumberZ, .scale = 2});
        }
    }
    return count;
}

void CFightCardManager::_playBuffSound() {
    sound().playEffct("buff.mp3");
}

void CFightCardManager::_playBuffEnd() {
    fight().g_bRefrashUI = true;
    requestNextStep();
}

void CFightCardManager::requestNextStep() {
    m_phase = Phase::Waiting;
    fight().requestStep();
}

void CFightCardManager::_updateSelf() {
    // The hold is tested before the outcome, so a decided fight also keeps its tick until the
    // lesson lets go.
    if (holdsBattle(m_lesson)) {
        return;
    }
    if (fight().g_iWinGame != FightOutcome::Running) {
        return unschedule(&CFightCardManager::_updateSelf);
    }
    if (m_phase == Phase::Entering && m_entriesAwaited == 0) {
        _playBuffAnimation();
    }
    if (m_phase != Phase::Waiting || !fight().isStepReady()) {
        return;
    }
    // The state is this thread's from here until the next request.
    if (fight().g_bIsRefrash.exchange(false)) {
        // The exchange cleared the flag as it was read, so the marks are not redrawn on later
        // ticks until it is raised again.
        _refrashCardState();
    }
    if (!fight().g_bIsFight) {
        _dot();
    } else if (!fight().attackList.empty()) {
        _startAttack(fight().attackList.front().action);
    } else {
        logLine("Error!!!!!!!!!!!!!!!!!!!!!");
        // A step with neither a round end nor an attack shows nothing that could ask for the next
        // one, so the request is made here to keep the battle moving.
        requestNextStep();
    }
}

void CFightCardManager::_refrashCardState() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (const TEAMDATA* data = m_team->livingCard(slot)) {
            redrawMarks(*data);
        }
    }
}

void CFightCardManager::redrawMarks(const TEAMDATA& data) {
    if (CFightCard* card = cardAt(data.slot)) {
        // The effects list holds only what applies now. Clearing first removes the marks of
        // effects that have since ended.
        card->removeExtraState(CFightCard::kAllMarks);
        for (const auto& [effectId, effect] : data.effects) {
            card->setExtraState(effectId, data.boss);
        }
    }
}

}  // namespace tavik
