/*
 * Runs countdown clocks in a live scene, with the fixture itself as the delegate that is told when
 * one ends. It records the ids and removes the matching child, so a clock can be destroyed inside
 * its own call.
 */
#include "core/TimeManager.h"

#include "engine/SystemMessage.h"
#include "support/ConnectedGame.h"

namespace tavik {
namespace {

struct Countdown : ConnectedGame, CTimeManagerDelegate {
    void timeEnd(unsigned id) override {
        ended.push_back(id);
        scene().removeChildByTag(id);
    }

    std::vector<unsigned> ended;
};

TEST_F(Countdown, ShowsWholeSecondsInItsStyle) {
    const auto face = [](CTimeManager* clock) { return clock->getTimeLabel()->getString(); };
    // Fractions are dropped and negative times show zero. Hours are not wrapped into days: 360000
    // / 3600 = 100.
    EXPECT_EQ(face(CTimeManager::instance(this, 3661.9f, 0)), "01:01:01");
    EXPECT_EQ(face(CTimeManager::instance(this, -5, 0)), "00:00:00");
    EXPECT_EQ(face(CTimeManager::instance2(this, 59, 0, false, ClockStyle::HoursMinutes)), "00:00");
    EXPECT_EQ(face(CTimeManager::instance2(this, 360000, 0, true, ClockStyle::HoursMinutesSeconds)), "100:00:00");
}

TEST_F(Countdown, EndsOnceASecondAfterZeroEvenIfThatRemovesIt) {
    scene().addChild(CTimeManager::instance(this, 2, 7), 0, 7);
    // This clock has no tag 8, so it stays in the scene after its end and must still report only
    // once.
    scene().addChild(CTimeManager::instance(this, 2, 8));
    // After 2.5 seconds the clocks stand at zero but have not ended; that takes one more second.
    pass(2.5f);
    EXPECT_TRUE(shown("00:00:00"));
    EXPECT_TRUE(ended.empty());
    pass(5);
    EXPECT_EQ(ended, (std::vector<unsigned>{7, 8}));
}

TEST_F(Countdown, ComplainsOfAMissingDelegateAndRunsOutSilently) {
    scene().addChild(CTimeManager::instance(nullptr, 0, 0));
    pass(2);
    EXPECT_EQ(takeSystemMessages().at(0).title, "Assert error");
}

}  // namespace
}  // namespace tavik
