/*
 * Runs a fight one step at a time. `getCardOrder` picks the step from the queue or the turn order,
 * and `fightDataGenerator` works it out into `attackList` or `g_pDotCount`. The commits then
 * settle deaths and revivals, after the step could be shown. A replay takes the same path, but its
 * steps, actions and winner come from the data it was given. `beginFight` has to come first, since
 * the steps rely on its team pointer.
 */
#include "battle/rules/FightSteps.h"

#include <algorithm>

#include "battle/rules/Hits.h"
#include "battle/rules/RoundEnd.h"
#include "engine/Log.h"

namespace tavik {
namespace {

int endFight(FightState& fight, bool won) {
    fight.g_iWinGame = won ? FightOutcome::Won : FightOutcome::Lost;
    return kFightOverStep;
}

int takeQueuedStep(FightState& fight) {
    const int step = fight.g_queueBaseSkill.front();
    fight.g_queueBaseSkill.pop();
    fight.g_bUseBaseSkill = true;
    return step;
}

// The recorded result decides the winner here, not the living counts. A queue that has run dry
// ends the fight just as a queued `kFightOverStep` does.
int nextReplayedStep(FightState& fight) {
    const int step = fight.g_queueBaseSkill.empty() ? kFightOverStep : takeQueuedStep(fight);
    return step == kFightOverStep ? endFight(fight, fight.inputs.replayWon) : step;
}

bool canTakeTurn(const TEAMDATA* card) {
    return card &&
           std::ranges::none_of(card->effects, [](const auto& entry) { return isDisablingEffect(entry.first); });
}

// The loop is sure to stop: the round end is one of the 13 entries and needs no card, so it is
// reached even when nobody can act.
int nextTurn(FightState& fight) {
    fight.g_bUseBaseSkill = false;
    while (true) {
        const int step = fight.g_pOrderList[fight.nextInOrder];
        fight.nextInOrder = (fight.nextInOrder + 1) % fight.g_pOrderList.size();
        if (step == kRoundEndStep || canTakeTurn(fight.livingCard(step))) {
            return step;
        }
    }
}

void removeFightRoundsHead(FightState& fight) {
    if (!fight.serverAttackList.empty()) {
        fight.serverAttackList.pop_front();
    }
}

}  // namespace

void beginFight(FightState& fight, CFightCardTeamData& team, FightMode mode, FightInputs inputs) {
    fight.g_pTeamData = &team;
    fight.g_iControlModel = mode;
    fight.g_iRounds = 1;
    fight.g_iWinGame = FightOutcome::Running;
    fight.g_bIsFight = true;
    fight.g_iCoinStoneNum = 0;
    // Has to be read before `inputs` is moved from below. Without an entry the share is 0 and
    // nothing is stolen.
    const auto lifeSteal = inputs.effectPercents.find(kEffectLifeSteal);
    fight.g_iRecoverPer = lifeSteal == inputs.effectPercents.end() ? 0 : static_cast<std::uint16_t>(lifeSteal->second);
    fight.random = Random(inputs.seed);
    fight.inputs = std::move(inputs);
    initCardOrder(fight);
}

void initCardOrder(FightState& fight) {
    const FirstMover first = fight.g_pTeamData->firstMover;
    if (!fight.isReplay() && first != FirstMover::Player && first != FirstMover::Enemy) {
        logLine("unknown first mover ", first, ": the player starts");
    }
    // The sides alternate place by place. If the enemy leads, the order is 7, 1, 8, 2 and so on to
    // 12, 6, then the round end.
    const int leader = first == FirstMover::Enemy ? kSideSize + 1 : 1;
    auto turn = fight.g_pOrderList.begin();
    for (int place = 0; place < kSideSize; ++place) {
        *turn++ = leader + place;
        *turn++ = firstOpponentOf(leader) + place;
    }
    *turn = kRoundEndStep;
    fight.nextInOrder = 0;
}

int getCardOrder(FightState& fight) {
    if (fight.isReplay()) {
        return nextReplayedStep(fight);
    }
    // Tested before the victory, so the fight is lost if both sides have fallen, and also once
    // round 30 is reached.
    if (fight.g_pTeamData->ownAlive <= 0 || fight.g_iRounds > kLastRound) {
        return endFight(fight, false);
    }
    if (fight.g_pTeamData->enemyAlive <= 0) {
        return endFight(fight, true);
    }
    if (!fight.g_queueBaseSkill.empty()) {
        // A queued card that has died in the meantime forfeits its skill and the turn order goes
        // on. Disabling effects are not checked here, unlike in `nextTurn`.
        if (const int slot = takeQueuedStep(fight); fight.livingCard(slot)) {
            return slot;
        }
    }
    return nextTurn(fight);
}

bool fightDataGenerator(FightState& fight, int step) {
    fight.g_bIsFight = step >= 1;
    if (!fight.g_bIsFight) {
        getDot(fight);
        return true;
    }
    TEAMDATA* attacker = fight.card(step);
    if (!attacker || (fight.isReplay() && fight.serverAttackList.empty())) {
        // The skipped step still uses up its recorded action. Otherwise the next step in the queue
        // would be paired with the wrong one.
        removeFightRoundsHead(fight);
        return false;
    }
    createFightData(fight, *attacker);
    return true;
}

bool computeStep(FightState& fight) {
    for (int step = getCardOrder(fight); step != kFightOverStep; step = getCardOrder(fight)) {
        if (fightDataGenerator(fight, step)) {
            return true;
        }
    }
    return false;
}

void applyOpeningRage(TEAMDATA& card, const RageGains& gains) {
    // The rage is added to what the card has, so a second call in the same fight would count the
    // passives twice.
    const auto passives = std::ranges::count_if(card.skills, isPassiveSkill, &FightSkill::id);
    card.rage += static_cast<int>(passives) * gains.passiveSkill;
}

void applyOpeningRage(CFightCardTeamData& team) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (TEAMDATA* card = team.card(slot)) {
            applyOpeningRage(*card, team.rageGains);
        }
    }
}

void commitAction(FightState& fight) {
    if (fight.attackList.empty()) {
        return;
    }
    const CARDATTACK& action = fight.attackList.front().action;
    for (const auto& result : action.results) {
        TEAMDATA* target = fight.card(result.slot);
        if (!target || !result.hit) {
            continue;
        }
        if (action.skillId == kSkillRevive) {
            target->alive = true;
        }
        // The recorded death decides, whatever life the replayed numbers have left the card.
        if (result.dead()) {
            target->hp = 0;
        }
    }
}

void removeHead(FightState& fight) {
    // The commit reads the front action, so it has to precede the pop.
    commitAction(fight);
    if (!fight.attackList.empty()) {
        fight.attackList.pop_front();
    }
    removeFightRoundsHead(fight);
}

void commitRoundEnd(FightState& fight) {
    for (const auto& [index, record] : fight.g_pDotCount) {
        // The keys start at 0 and the slots at 1: key 6 is slot 7.
        if (TEAMDATA* card = fight.card(index + 1); card && record.dead) {
            card->hp = 0;
        }
    }
}

FightOutcome playOut(FightState& fight, const std::function<void()>& onStep) {
    // Done here, so a caller must not apply the opening rage itself.
    applyOpeningRage(*fight.g_pTeamData);
    while (computeStep(fight)) {
        if (onStep) {
            onStep();
        }
        if (fight.g_bIsFight) {
            removeHead(fight);
        } else {
            commitRoundEnd(fight);
        }
    }
    return fight.g_iWinGame;
}

}  // namespace tavik
