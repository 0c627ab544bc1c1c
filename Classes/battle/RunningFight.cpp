/*
 * Computes a battle on a worker thread that takes turns with its caller through one mutex, one
 * condition variable and two flags. A request raises the step flag and wakes the worker, which
 * computes one step while holding the mutex and then lowers the flag. Once the last step is done,
 * or a stop is asked for, the run flag drops and the worker leaves its loop.
 */
#include "battle/RunningFight.h"

#include "battle/rules/FightSteps.h"
#include "core/Saturating.h"
#include "engine/Lasting.h"
#include "engine/ThreadName.h"

namespace tavik {

RunningFight& fight() {
    return lasting<RunningFight>();
}

void RunningFight::start() {
    // Assigning to a `std::thread` that is still joinable ends the program, so an earlier worker
    // is joined first. The flags then need no lock.
    stop();
    g_bCreateFightData = false;
    g_iThreadDeadFlag = true;
    m_worker = std::thread(&RunningFight::updateThread, this);
}

void RunningFight::stop() {
    if (!m_worker.joinable()) {
        return;
    }
    {
        const auto held = lock();
        // Set under the lock, or the worker could test its condition, miss the wake-up and sleep
        // on. The lock is released before the join, since the worker needs it to leave its wait.
        g_iThreadDeadFlag = false;
    }
    m_turnChanged.notify_all();
    m_worker.join();
}

void RunningFight::requestStep() {
    auto held = lock();
    g_bCreateFightData = true;
    m_turnChanged.notify_all();
    if (m_lockstep) {
        // The last step leaves the request raised, so the run flag must be tested too, or the
        // caller would wait for ever.
        m_turnChanged.wait(held, [this] { return !g_bCreateFightData || !g_iThreadDeadFlag; });
    }
}

void RunningFight::updateThread() {
    nameThisThread("tavik-fight");
    auto held = lock();
    while (true) {
        m_turnChanged.wait(held, [this] { return g_bCreateFightData || !g_iThreadDeadFlag; });
        if (!g_iThreadDeadFlag) {
            return;
        }
        if (computeStep(*this)) {
            g_bCreateFightData = false;
        } else {
            // The request stays open, which keeps the presentation still once the screen has taken the outcome.
            g_iThreadDeadFlag = false;
        }
        m_turnChanged.notify_all();
    }
}

void RunningFight::queueStep(int step) {
    const auto held = lock();
    g_queueBaseSkill.push(step);
}

void RunningFight::pickUp(Drop drop) {
    if (drop.kind == DropKind::Copper) {
        CFightCardTeamData::getCoin = addSaturated(CFightCardTeamData::getCoin, drop.amount);
    } else if (drop.kind == DropKind::Stone) {
        CFightCardTeamData::getStone = addSaturated(CFightCardTeamData::getStone, drop.amount);
    }
    const auto held = lock();
    if (g_iCoinStoneNum > 0) {
        --g_iCoinStoneNum;
    }
}

void RunningFight::releaseAllData() {
    const auto held = lock();
    g_queueBaseSkill = {};
    attackList.clear();
    g_pDotCount.clear();
}

void RunningFight::removeFightAndDotData() {
    const auto held = lock();
    serverAttackList.clear();
    allDots.clear();
}

}  // namespace tavik
