/*
 * Drives a connected game with bytes from a server under the test's control and checks what the
 * game sends, shows and stores in return. A reply passes from the socket into the queue and from
 * there to the connecter, which applies it to the scene and the player. The helper sent hands over
 * what the game has sent and forgets it, so many tests call it once just to start from nothing.
 * Tests that write to the server directly let the game run on with pass before they look at the
 * screen.
 */
#include "net/Connecter.h"

#include <filesystem>
#include <fstream>

#include "battle/RunningFight.h"
#include "battle/rules/FightCardRoundsData.h"
#include "core/Game.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "login/Login.h"
#include "net/NetMsgPanel.h"
#include "net/Request.h"
#include "support/ConnectedGame.h"
#include "tables/AllTables.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

// The names of the process's threads that have that name.
std::vector<std::string> threadsNamed(std::string_view name) {
    // Linux cuts a thread's name to 15 characters, so a longer name would never be found;
    // tavik-receive has 13. A thread that ends while the folder is read leaves comm empty and is
    // passed over.
    std::vector<std::string> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name) {
            found.push_back(comm);
        }
    }
    return found;
}

struct Dispatch : ConnectedGame {
    static CConnecter& connecter() { return *CGame::Get()->GetConnecter(); }
};

TEST_F(Dispatch, ARequestWaitsUntilAnyReplyThatIsNotExempt) {
    request(Request::StageList).u32(1000).sendAndWait();
    EXPECT_EQ(sent(), (Bytes{0x07, 0x08, 0, 0, 0x03, 0xE8}));

    // Reply 7000 is exempt and leaves the waiting layer up, while 4000 takes it down.
    receive(reply(Reply{7000}));
    EXPECT_TRUE(CProcessLayer::current());
    receive(reply(Reply{4000}));
    EXPECT_FALSE(CProcessLayer::current());
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(Dispatch, AReconnectLogsInAgainWithoutStartingTheReceiver) {
    // The receiver is stopped first, since one still running from the first connection would hide
    // whether Connect(true) starts another.
    connecter().StopNetwork();
    ASSERT_TRUE(threadsNamed("tavik-receive").empty());
    CGame::Get()->Connect(true);
    EXPECT_TRUE(threadsNamed("tavik-receive").empty());
    EXPECT_TRUE(login().isRelogin());
}

TEST_F(Dispatch, NothingIsAppliedOnceRepliesAreNoLongerAccepted) {
    request(Request::StageList).u32(1000).sendAndWait();
    sent();
    connecter().SetNetState(false);
    receive({0x07, 0x09, 0});  // an empty stage list
    // A reply that was handled would have ended the wait, so the layer still being there shows
    // that this one had no effect.
    EXPECT_TRUE(CProcessLayer::current());
    EXPECT_FALSE(scene().getTollgateListLayer());
}

TEST_F(Dispatch, ChangedCardsFetchTheFormationUnlessTheLineupShowsIt) {
    // Message 1126 with nothing in it. Its usual consequence is request 1008, bytes 03 F0, which
    // asks for the formation.
    const Bytes noCards{0x04, 0x66, 0, 0};
    receive(noCards);
    EXPECT_EQ(sent(), (Bytes{0x03, 0xF0}));

    loadAllTables();
    scene().replaceCard(LineupMode::Own);
    ASSERT_TRUE(scene().getEntourage());
    // Forgets what opening the lineup sent, so that the next check sees only what the reply
    // causes.
    sent();
    receive(noCards);
    EXPECT_EQ(sent(), Bytes{});
}

TEST_F(Dispatch, AnErrorIdEndsTheConnectionAndDropsWhatFollows) {
    // Id 999 lies in the range of errors. The prompt behind it, id 1908 with the text Hi, must not
    // reach the screen.
    server.write({0x03, 0xE7});
    server.write({0x07, 0x74, 0, 2, 'H', 'i'});
    pass(0.5f);

    EXPECT_FALSE(connecter().traffic().open);
    EXPECT_TRUE(shown(text("NET_RECONNECT")));
    EXPECT_TRUE(shown(text("P_SERROR")));
    EXPECT_FALSE(shown("Hi"));
}

TEST_F(Dispatch, AClosedConnectionOffersOnlyTheWayOut) {
    struct Device : Host {
        void exitGame() override { ++exits; }
        int exits = 0;
    } device;
    setHost(&device);
    // Any count but zero shows whether the game's data was cleared: it outlasts the tap at 380,
    // which must do nothing, and is gone after the exit at 480.
    player().cardCount = 3;

    server.hangUp();
    pass(0.5f);
    ASSERT_TRUE(scene().getNetMsgPanel());
    EXPECT_FALSE(shown(text("NET_LOGIN")));
    tap({380, 215});
    EXPECT_EQ(player().cardCount, 3);

    tap({480, 215});
    pass(0.025f);
    EXPECT_EQ(device.exits, 1);
    EXPECT_EQ(player().cardCount, 0);
    EXPECT_TRUE(director().hasEnded());
    setHost(nullptr);
}

TEST_F(Dispatch, AServerThatRunsFarAheadIsGivenUpOnceAsLost) {
    Bytes playerUpdate(CPackage::kReplyCapacity);  // padded, as the sample server sends it
    playerUpdate[0] = 0x07;
    playerUpdate[1] = 0x6F;
    // Each write fills a whole message, and no frame runs in between to take one out, so the queue
    // grows to exactly its limit.
    for (std::size_t message = 0; message < IConnector::kLongestQueue; ++message) {
        server.write(playerUpdate);
    }
    ASSERT_TRUE(connecter().traffic().open);
    EXPECT_EQ(connecter().queueLength(), IConnector::kLongestQueue);

    server.write(playerUpdate);
    const std::size_t received = connecter().traffic().bytesReceived;
    EXPECT_FALSE(connecter().traffic().open);
    // The one message too many replaces the whole backlog with a single empty message, the sign of
    // a lost connection.
    ASSERT_EQ(connecter().queueLength(), 1u);
    EXPECT_TRUE(connecter().peekNetPackage()->bytes().empty());
    for (int message = 0; message < 20; ++message) {
        server.write(playerUpdate);  // left to the system's buffers
    }
    EXPECT_EQ(connecter().queueLength(), 1u);
    EXPECT_EQ(connecter().traffic().bytesReceived, received);

    pass(0.5f);
    EXPECT_TRUE(shown(text("NET_RECONNECT")));
    EXPECT_TRUE(shown(text("P_SERROR")));
    EXPECT_EQ(connecter().queueLength(), 0u);
}

TEST_F(Dispatch, PagesOfRoundsThatNeverEndAreGivenUpOnceAsLost) {
    // Page 1: no actions, then the round's end of slot 1 with a long list of effects.
    CPackage page = reply(Reply::FightRounds).u8(1).u8(0).u8(1).i32(5).u8(0).u8(0);
    for (int effect = 0; effect < 500; ++effect) {
        page.u16(1);
    }
    page.u16(0).u8(0);
    for (std::size_t pages = 0; pages < CFightCardRoundsData::kMostPages; ++pages) {
        receive(page);
    }
    ASSERT_TRUE(connecter().traffic().open);
    // Each page that is accepted adds one entry, so the size counts the pages. The page past the
    // limit closes the connection and adds none.
    EXPECT_EQ(fight().allDots.size(), CFightCardRoundsData::kMostPages);

    receive(page);
    EXPECT_FALSE(connecter().traffic().open);
    EXPECT_EQ(fight().allDots.size(), CFightCardRoundsData::kMostPages);
    pass(0.5f);
    EXPECT_TRUE(shown(text("NET_RECONNECT")));
    EXPECT_TRUE(shown(text("P_SERROR")));
    fight().removeFightAndDotData();
}

TEST_F(Dispatch, APromptIsShownAsItStandsAndOnlyAsFarAsItArrived) {
    // The length 4 leaves the x out, and %s must appear as it is instead of being taken for a
    // format. The second prompt claims 65535 characters but brings three, which is no reason to
    // close the connection.
    receive({0x07, 0x74, 0, 4, '5', '%', 's', '!', 'x'});
    EXPECT_TRUE(shown("5%s!"));
    receive({0x07, 0x74, 0xFF, 0xFF, 'c', 'u', 't'});
    EXPECT_TRUE(connecter().traffic().open);
}

TEST_F(Dispatch, OnlyTheFirstFormationAfterAChangeFetchesThePlayer) {
    receive({0x05, 0x15});  // equipment strengthened
    receive({0x03, 0xF0});
    // The first formation, 1008, asks for the player with 1902; the second finds nothing
    // outstanding and sends nothing.
    EXPECT_EQ(sent(), (Bytes{0x07, 0x6E}));
    receive({0x03, 0xF0});
    EXPECT_EQ(sent(), Bytes{});
}

TEST_F(Dispatch, TheDownloadFetchesTheOpeningFightOnlyWhileItIsAhead) {
    receive(reply(Reply::GameLogin).u8(10));
    sent();
    receive({0x0A, 0x8D});
    EXPECT_EQ(sent(), (Bytes{0x0A, 0x8E, 0}));

    const Bytes playerUpdate{0x07, 0x6E};
    const Bytes openingFight{0x07, 0x18, 0, 0, 0, 0};
    // Steps 1 and 2 ask for the opening fight, request 1816 with a zero behind it. Before and
    // after them the download goes straight on to the player update.
    for (const auto& [step, next] :
         {std::pair{0, playerUpdate}, {1, openingFight}, {2, openingFight}, {3, playerUpdate}}) {
        player().guideStep = step;
        receive({0x0A, 0x8F});
        EXPECT_EQ(sent(), next) << "step " << step;
    }
}

TEST_F(Dispatch, SurvivesEveryIdWithNoFieldsAndWithAnEndlessList) {
    loadAllTables();
    // Two bytes are a bare id. In 2048 bytes filled with ones no list finds its closing zero, so
    // reading has to stop at the end of the message.
    for (const std::size_t length : {2, 2048}) {
        for (int id = kLastErrorId + 1; id <= static_cast<int>(Reply::FragmentsSold); ++id) {
            Bytes bytes(length, 1);
            bytes[0] = static_cast<std::uint8_t>(id >> 8);
            bytes[1] = static_cast<std::uint8_t>(id);
            CPackage message = CPackage::received(bytes);
            // An earlier id may have switched the handling of replies off, which would let the
            // rest of the loop pass without testing anything.
            connecter().SetNetState(true);
            connecter().AnalysisPackage(message);
            director().step(0);
            // The fight and the screens that one id opened are released, so that the next id does
            // not start among them.
            scene().releaseFightManager();
            scene().clearScreens();
        }
    }
}

}  // namespace
}  // namespace tavik
