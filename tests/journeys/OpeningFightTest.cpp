/*
 * Plays the fight shown after login through to its end, then checks the fight's outcome and the
 * tutorial step stored on the server.
 */
#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "data/User.h"
#include "support/Journey.h"

namespace tavik {
namespace {

using OpeningFight = Journey;

TEST_F(OpeningFight, ComesWithTheLoginAndIsReplayedToItsEnd) {
    start();
    server().prepareRole();
    logIn();
    player().guideStep = 2;  // as at the end of the first dialogue
    scene().replaceFight(FightMode::Replay);
    // Fetched while the fight runs, because place 8 is checked after its layer is gone.
    const auto team = scene().shareFightCardTeamData();
    game().wait(5);
    picture("opening-fight");
    EXPECT_TRUE(game().sees("Ash King"));

    game().untilGone("CControllableFightLayer");
    EXPECT_EQ(team->livingCard(8), nullptr);
    EXPECT_GE(server().number("/tutorialStep"), 3);
    EXPECT_FALSE(game().sees("CFightSummary"));
}

}  // namespace
}  // namespace tavik
