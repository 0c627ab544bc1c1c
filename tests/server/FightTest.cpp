/*
 * Checks the sample server's fights with the client's own battle rules. The server supplies the
 * teams through challenge; play fights them out locally, once for each seed, and outcome builds
 * the report with which a client claims its reward. So the tests cover what the server pays, the
 * fight it has recorded for the opening, and how hard the first stages are for a new role.
 */
#include <gtest/gtest.h>

#include "battle/rules/FightCardRoundsData.h"
#include "battle/rules/FightSteps.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "support/BotClient.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

class ServerFight : public testing::Test {
protected:
    struct Tally {
        int wins = 0;
        int rounds = 0;
    };
    static constexpr int kTries = 20;

    ServerFight() {
        assets::setFolders({assets::builtPackFolder()});
        loadAllTables();
        setLogSink([](std::string_view) {});
        bot.login();
    }

    CFightCardTeamData challenge(int stageId) {
        CPackage teams = bot.ask(BotClient::request(Request::StageFight).u32(stageId), Reply::FightTeams);
        CFightCardTeamData team;
        team.getTeamData(teams);
        return team;
    }

    static CPackage outcome(int stageId, int survivors, int copper = 0, int stones = 0) {
        return BotClient::request(Request::FightOutcome).u32(stageId).u8(survivors).u32(copper).u32(stones);
    }

    static Tally play(const CFightCardTeamData& teams) {
        Tally tally;
        for (int seed = 0; seed < kTries; ++seed) {
            // The fight changes the team it is given, so every seed starts from a fresh copy.
            CFightCardTeamData team = teams;
            FightState fight;
            beginFight(fight, team, FightMode::Automatic, FightInputs::fromTables(seed));
            tally.wins += playOut(fight) == FightOutcome::Won;
            tally.rounds += fight.g_iRounds;
        }
        return tally;
    }

    // The server comes first because the bot is constructed from it.
    SampleServer server;
    BotClient bot{server};
};

TEST_F(ServerFight, PaysAWinOnceAndOnlyWhatTheEnemyCouldDrop) {
    server.patch(R"({"level": 30, "openedArea": 1001})");
    const CFightCardTeamData team = challenge(100101);
    EXPECT_EQ(team.copperPool, 350u);

    // The report claims 99999 copper and 99 stones, but the server pays 350, the pool it named
    // itself when the fight began.
    CPackage result = bot.ask(outcome(100101, 1, 99999, 99), Reply::FightResult);
    EXPECT_EQ(result.read<FightType>(), FightType::Stage);
    result.u32();
    EXPECT_TRUE(result.flag());
    EXPECT_EQ(result.u32(), 350u);
    // Clears the replies that came with the payment, so that the next prompt read is the answer to
    // the second report.
    bot.receiveAll();

    bot.send(outcome(100101, 1));
    EXPECT_EQ(bot.receivePrompt(), "That fight is over.");
    // The win adds 350 twice to the 10'000, and the second report adds nothing.
    EXPECT_EQ(server.number("/coins"), 10'000 + 350 + 350);
    EXPECT_EQ(server.number("/premium"), 100);
}

TEST_F(ServerFight, TheOpeningFightReplaysToTheKingsDefeat) {
    CFightCardTeamData team = challenge(0);
    FightState fight;
    // Pages count from 1, and one that begins with 0 marks the end. All rounds are read into the
    // fight before it begins, since a replay follows them instead of drawing on inputs.
    for (int page = 1;; ++page) {
        CPackage rounds = bot.ask(BotClient::request(Request::FightRounds).u8(page).u8(0), Reply::FightRounds);
        if (rounds.u8() == 0) {
            break;
        }
        CFightCardRoundsData().getRoundsData(rounds, fight);
    }
    beginFight(fight, team, FightMode::Replay, {});
    playOut(fight);
    EXPECT_EQ(team.livingCard(8), nullptr);
    EXPECT_NE(team.livingCard(2), nullptr);
    EXPECT_LE(fight.g_iRounds, 4);
}

TEST_F(ServerFight, ANewRoleWinsTheTutorialInAFewRoundsAndNoLaterArea) {
    for (int stageId = 100001; stageId <= 100005; ++stageId) {
        const Tally tally = play(challenge(stageId));
        EXPECT_EQ(tally.wins, kTries) << stageId;
        // The bounds are totals over all tries: 2 to 8 rounds a fight make 40 to 160 for 20
        // fights.
        EXPECT_GE(tally.rounds, 2 * kTries) << stageId;
        EXPECT_LE(tally.rounds, 8 * kTries) << stageId;
    }
    // Opens the later area and gives the stage before this one its star, but leaves the cards as
    // they are, so the new role meets stage 100207 with its starting strength.
    server.patch(R"({"openedArea": 1002, "road": {"stars": {"100206": 1}}})");
    EXPECT_EQ(play(challenge(100207)).wins, 0);
}

}  // namespace
}  // namespace tavik
