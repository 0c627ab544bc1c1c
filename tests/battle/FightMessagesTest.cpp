/*
 * Feeds server messages to a connected game and compares the requests it sends back. The teams
 * come first, then the pages of a replay, and an empty page closes the fetch; the last request
 * depends on the fight type.
 */
#include "battle/RunningFight.h"
#include "data/User.h"
#include "engine/Director.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

class FightMessages : public ConnectedGame {
protected:
    FightMessages() { loadAllTables(); }

    // Sends one fighter on each side, in slots 1 and 7, each with 100 life (64). The type byte is
    // the only part that varies, and it decides how the client answers.
    void receiveTeams(const std::string& type) {
        std::string bytes = "0716 00000009" + type + "0000 000A 00 0000 01 00000000 00000000 00000000";
        for (const char* slot : {"01", "07"}) {
            bytes += std::string("04C6") + slot + "01 00 00000064 00000064 0000000A 00000000 0000 0000 0064 0064 00";
            for (int skill = 0; skill < 4; ++skill) {
                bytes += "03E8 00000000 0000 0000";
            }
        }
        receive(hexBytes(bytes + "0000"));
    }

    Bytes answerTo(const char* message) {
        receive(hexBytes(message));
        return sent();
    }
};

TEST_F(FightMessages, AReplayIsFetchedPageByPageAndEndsAsItsTypeAsks) {
    const std::pair<std::string, const char*> endings[]{
        {"00", "076E"}, {"07", "0BC8"}, {"05", "0719 00000000 00 00000000 00000000"}};
    for (const auto& [type, lastRequest] : endings) {
        receiveTeams(type);
        EXPECT_EQ(sent(), hexBytes("071A 01" + type));
        // The page asked for next is 2; the type goes along in each request.
        EXPECT_EQ(answerTo("0717 01 01 03E8 07 01 00 0000000A 00 0000 00000000 00 00 00 00"),
                  hexBytes("071A 02" + type));
        EXPECT_EQ(answerTo("0717 00"), hexBytes(lastRequest));
        // One action by slot 1, then the end mark that the empty page adds.
        EXPECT_EQ(fight().g_queueBaseSkill, std::queue<int>({1, kFightOverStep}));
        EXPECT_EQ(scene().getFightManager(), nullptr);
    }
    EXPECT_EQ(answerTo("070D 05 00000000 00"), hexBytes("076E"));
    EXPECT_NE(scene().getFightManager(), nullptr);
    EXPECT_TRUE(fight().isReplay());
}

TEST_F(FightMessages, TheOpeningFightComesWithoutASpinner) {
    player().guideStep = 1;
    receiveTeams("00");
    EXPECT_EQ(CProcessLayer::current(), nullptr);
}

TEST_F(FightMessages, ABattleThatIsLeftInMidStepEndsAndMakesWayForTheNext) {
    for (int battle = 0; battle < 2; ++battle) {
        receiveTeams("01");
        ASSERT_NE(scene().getFightManager(), nullptr);
        EXPECT_EQ(scene().getFightCardTeamData()->ownAlive, 1);
        pass(3);
        // Leaves a step on order while the screens are cleared; the second battle shows that
        // nothing of it remains.
        fight().requestStep();
        scene().clearScreens();
        EXPECT_EQ(scene().getFightManager(), nullptr);
        EXPECT_EQ(scene().getFightCardTeamData(), nullptr);
        EXPECT_EQ(director().getTimeScale(), 1);
        pass(1);
    }
}

}  // namespace
}  // namespace tavik
