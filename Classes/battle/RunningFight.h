#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "battle/rules/FightState.h"

namespace tavik {

/// The game's one battle, with the worker thread that computes it a step at a time.
///
/// The two threads take turns. From `requestStep` until `isStepReady` the state is the worker's: the main thread may
/// then touch only the atomic members and what never changes, unless it holds `lock`. Otherwise it needs no lock.
class RunningFight : public FightState {
public:
    /// Starts the worker, which waits for the first request.
    void start();
    /// Ends the worker and waits for it.
    void stop();

    /// Hands the state to the worker for one step. After the last, it sets `g_iWinGame` and no step is ever ready.
    void requestStep();
    bool isStepReady() const { return !g_bCreateFightData; }
    /// Makes `requestStep` wait for the worker, so that a scripted run takes the same frames every time.
    void setLockstep(bool lockstep) { m_lockstep = lockstep; }

    /// Keeps the worker out; it holds this for the few microseconds of a step. Call no other member meanwhile.
    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }

    // These take the lock themselves.
    /// Orders a card's rage skill, or ends a replay's steps.
    void queueStep(int step);
    /// Counts a drop into the takings.
    void pickUp(Drop drop);
    /// Forgets the queue and the steps that were computed.
    void releaseAllData();
    /// Forgets what is left of a replay.
    void removeFightAndDotData();

    // Main thread only.
    bool g_bBoss = false;
    /// This is the newest open stage, which is always fought by hand.
    bool g_bIsFirstFight = false;
    /// Asks the battle screen to redraw its icons and counters.
    bool g_bRefrashUI = false;

private:
    void updateThread();

    std::atomic<bool> g_bCreateFightData = false;
    bool g_iThreadDeadFlag = false;  ///< True while the worker is to run.
    bool m_lockstep = false;
    std::mutex m_mutex;
    std::condition_variable m_turnChanged;
    std::thread m_worker;
};

RunningFight& fight();

}  // namespace tavik
