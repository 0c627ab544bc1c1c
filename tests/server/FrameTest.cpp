/*
 * Runs the sample server and talks to it as one or more clients, covering how requests are cut
 * from the byte stream, what is stored and when, and how the server copes with junk and with
 * clients that do not read. BotClient speaks the protocol, while SampleServer reaches behind it:
 * tests read and patch a role as JSON, move the clock, and stop or restart the server. What is
 * found after a restart must have come from the database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/Random.h"
#include "support/BotClient.h"

namespace tavik {
namespace {

using Bytes = SampleServer::Bytes;
using Item = SampleServer::Item;

class ServerFrame : public testing::Test {
protected:
    ServerFrame() { bot.login(); }

    std::vector<int> replyIds() {
        std::vector<int> ids;
        for (const CPackage& reply : bot.receiveAll()) {
            ids.push_back(reply.id());
        }
        return ids;
    }

    SampleServer server;
    BotClient bot{server};
};

TEST_F(ServerFrame, SplitsRequestsHoweverTheyArrive) {
    // 1019 {82, 0}, a stray terminator, 1902, 1006 {7}, 1013
    const Bytes joined{0x03, 0xFB, 82, 0, 0, 0, 0x07, 0x6E, 0x03, 0xEE, 7, 0x03, 0xF5};
    bot.send(joined);
    // Requests 1019 and 1006 get no reply, so their effect is read from the role instead.
    EXPECT_EQ(replyIds(), (std::vector{1903, 1013}));
    EXPECT_EQ(server.number("/guideState"), 82);
    EXPECT_EQ(server.number("/tutorialStep"), 7);

    // Forgets the requests of the joined send, so that the list below holds only those sent byte
    // by byte. They must be cut in the same places, with the stray zeros belonging to none of
    // them.
    server.takeRequests();
    for (const std::uint8_t byte : joined) {
        bot.send(Bytes{byte});
    }
    EXPECT_EQ(replyIds(), (std::vector{1903, 1013}));
    EXPECT_EQ(server.takeRequests(),
              (std::vector<Bytes>{{0x03, 0xFB, 82, 0}, {0x07, 0x6E}, {0x03, 0xEE, 7}, {0x03, 0xF5}}));

    // The length of an unknown request cannot be known, so the bytes 1, 2 and 3 are given up with
    // it. The request after it has to be understood again.
    bot.send(Bytes{0xFF, 0xFE, 1, 2, 3});
    EXPECT_EQ(bot.receivePrompt(), "The server does not know request 65534.");
    bot.ask(Request::PlayerUpdate, Reply::PlayerUpdate);
}

TEST_F(ServerFrame, ThePlayerUpdateShowsTheRole) {
    server.patch(R"({"level": 2, "exp": 7, "coins": 258, "premium": 3, "friendship": 4, "stamina": 5})");
    // Drops the earlier replies, so that the first one taken below is the player update.
    server.takeReplies();
    bot.ask(Request::PlayerUpdate, Reply::PlayerUpdate);
    const Bytes update = server.takeReplies().at(0);
    ASSERT_EQ(update.size(), 53U);
    // After the id 1903 come the level in two bytes, then in four bytes each the experience 7, the
    // 120 that level 2 needs, the coins 258 = 01 02, the premium 3 and the friendship 4, and last
    // the stamina in one byte. The other 28 of the 53 bytes are checked only by their number.
    EXPECT_EQ(Bytes(update.begin(), update.begin() + 25),
              (Bytes{0x07, 0x6F, 0, 2, 0, 0, 0, 7, 0, 0, 0, 120, 0, 0, 1, 2, 0, 0, 0, 3, 0, 0, 0, 4, 5}));
}

TEST_F(ServerFrame, AKillLosesNothingThatWasAnswered) {
    server.patch(R"({"tree": {"level": 4}})");
    server.grant(Item::Equipment, 1101);
    server.advanceClock(90);
    bot.send(BotClient::request(Request::TutorialStep).u8(12));
    const int role = server.player();
    const std::string before = server.json();
    const std::string invented = server.json("", 1);

    // A killed process cannot save anything on its way out, so whatever is found afterwards was
    // stored before the kill.
    server.restart();  // by SIGKILL
    BotClient again(server);
    EXPECT_EQ(again.login(), role) << "the account has its role still";
    EXPECT_EQ(server.number("/tutorialStep"), 12);
    EXPECT_EQ(server.json(), before);
    EXPECT_EQ(server.json("", 1), invented);
    EXPECT_EQ(again.ask(Request::Tree, Reply::Tree).u8(), 4);
}

// Keeps the world in one document, as the server did before each of its records had a document of its own.
void joinWorldDocuments(const std::string& database) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
    // Positions in substr count from 1, so 7 cuts off the six characters of world/. The inner json
    // keeps each record an object instead of a quoted string. The records are joined before they
    // are deleted, as the second statement removes the source of the first.
    EXPECT_EQ(sqlite3_exec(connection,
                           "INSERT INTO documents SELECT 'world', json_group_object(substr(name, 7), json(json))"
                           " FROM documents WHERE name LIKE 'world/%';"
                           "DELETE FROM documents WHERE name LIKE 'world/%'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

TEST_F(ServerFrame, ADatabaseThatKeepsTheWorldInOneDocumentStillLoads) {
    // A chat message gives the world something to lose.
    bot.send(BotClient::request(Request::Say).u8(1).text("Lanterns tonight", 128));
    const int role = server.player();
    const std::string world = server.json("", SampleServer::kWorld);
    // The running server keeps the database locked, so it has to stop before another connection
    // can rewrite it.
    server.stop();
    joinWorldDocuments(server.databasePath());

    for (int run = 0; run < 2; ++run) {  // as the earlier version left it, and as this one saved it again
        server.restart();
        EXPECT_EQ(server.json("", SampleServer::kWorld), world);
        EXPECT_EQ(BotClient(server).login(), role);
    }
}

// When the database and its log were last written to, and how long the log is: the server keeps them locked, and each
// commit adds to the log.
struct Written {
    std::filesystem::file_time_type database, log;
    std::uintmax_t logSize;

    bool operator==(const Written&) const = default;
};

Written writtenAt(const std::string& database) {
    // SQLite keeps its write-ahead log beside the database under the same name with -wal added.
    const std::string log = database + "-wal";
    return {std::filesystem::last_write_time(database), std::filesystem::last_write_time(log),
            std::filesystem::file_size(log)};
}

TEST(ServerCommits, ARequestThatOnlyReadsWritesNothing) {
    SampleServer server({.veteran = true});
    BotClient bot(server);
    bot.login();
    // These three need a field of their own; the requests in bareReads consist of the id alone.
    std::vector<CPackage> reads{
        BotClient::request(Request::Handbook).u8(1),
        BotClient::request(Request::StageList).u32(1000),
        BotClient::request(Request::TowerRanking).u8(4),
    };
    const Request bareReads[] = {Request::PlayerUpdate,
                                 Request::Formation,
                                 Request::CardPack,
                                 Request::GoodsPack,
                                 Request::EnterChat,
                                 Request::FriendList,
                                 Request::FriendRequests,
                                 Request::RecommendedPlayers,
                                 Request::ArenaRanking,
                                 Request::PowerRanking,
                                 Request::PrestigeRanking,
                                 Request::ArenaDailyAwards,
                                 Request::ArenaWeeklyAwards,
                                 Request::Tower,
                                 Request::Tree,
                                 Request::StarTree,
                                 Request::Mine,
                                 Request::Mail,
                                 Request::PlunderMessages,
                                 Request::DrawOffers,
                                 Request::QuickLogin,
                                 Request::RandomName};
    for (const Request bare : bareReads) {
        reads.push_back(BotClient::request(bare));
    }
    // The first look at a feature may give the role its record; the second has nothing left to save.
    for (const CPackage& read : reads) {
        bot.send(read);
    }
    bot.receiveAll();
    const auto before = writtenAt(server.databasePath());
    for (const CPackage& read : reads) {
        bot.send(read);
        EXPECT_EQ(writtenAt(server.databasePath()), before) << "request " << read.id();
    }
    // One more than the stored step is certain to be a change. Without this last check the test
    // would also pass if the times and the size never showed a commit.
    const int step = static_cast<int>(server.number("/tutorialStep"));
    bot.send(BotClient::request(Request::TutorialStep).u8(step + 1));
    EXPECT_NE(writtenAt(server.databasePath()), before) << "a change is written";
}

TEST_F(ServerFrame, GainsTakeTheSlotsThatTheClientExpects) {
    // Slots 1000 and 1002 are taken and 1001 is free. Four more of goods 2001 join their stack, 1
    // + 4 = 5, while 2005 fills the gap. Goods 8001 are numbered from 7000, and 1222 becomes a
    // soul under its own id.
    server.patch(R"({"goods": {"1000": {"id": 2000, "count": 1}, "1002": {"id": 2001, "count": 1}}})");
    EXPECT_EQ(server.grant(Item::Goods, 2001, 4), 1002);
    EXPECT_EQ(server.number("/goods/1002/count"), 5);
    EXPECT_EQ(server.grant(Item::Goods, 2005), 1001);
    EXPECT_EQ(server.grant(Item::Goods, 8001), 7000);
    EXPECT_EQ(server.grant(Item::Goods, 1222), 1222);
    EXPECT_TRUE(server.has("/souls/1222"));

    EXPECT_EQ(server.grant(Item::Card, 3222), 6002);
    const auto baseSkillKey = server.number("/cards/6002/baseSkillKey");
    // Setting the card to null deletes it. The next card gets the same slot 6002 but a new base
    // skill key, so it does not take over the skill of its predecessor.
    server.patch(R"({"cards": {"6002": null}})");
    EXPECT_EQ(server.grant(Item::Card, 3222), 6002);
    EXPECT_NE(server.number("/cards/6002/baseSkillKey"), baseSkillKey);
}

TEST_F(ServerFrame, ARefusalUndoesEverything) {
    const std::string before = server.json();
    EXPECT_THROW(server.grant(Item::Card, 3222, 99), std::runtime_error);
    // The first field is valid and only the second is unknown, so this shows that a patch is not
    // applied in part.
    EXPECT_THROW(server.patch(R"({"coins": 1, "coinz": 1})"), std::runtime_error);
    EXPECT_THROW(server.patch(R"({"coins": "many"})"), std::runtime_error);
    EXPECT_EQ(server.json(), before);
}

TEST_F(ServerFrame, ExperienceRaisesLevelsAndPaysTheirAwards) {
    server.patch(R"({"coins": 0, "stamina": 250})");
    // Level 1 takes 50 and level 2 takes 120, which leads to level 3 with 9 left over. Reaching
    // levels 2 and 3 pays 2000 and 3000 coins. The stamina also rises but stops at 255, the most
    // that its single byte in the player update can hold.
    server.grant(Item::Experience, 0, 50 + 120 + 9);
    EXPECT_EQ(server.number("/level"), 3);
    EXPECT_EQ(server.number("/exp"), 9);
    EXPECT_EQ(server.number("/coins"), 2000 + 3000);
    EXPECT_EQ(server.number("/stamina"), 255);
}

TEST_F(ServerFrame, TimeBringsStaminaAndANewDay) {
    server.patch(R"({"stamina": 10, "staminaUsesLeft": 0})");
    // The results fit one point every five minutes. Seven minutes give one and leave two over;
    // with the next three these make up the second point, so the remainder must not be lost.
    server.advanceClock(7 * 60);
    EXPECT_EQ(server.number("/stamina"), 11);
    server.advanceClock(3 * 60);
    EXPECT_EQ(server.number("/stamina"), 12);
    EXPECT_EQ(server.number("/staminaUsesLeft"), 0);
    server.advanceClock(12 * 60 * 60);
    // Twelve hours would bring 144 points, but time fills the stamina only up to 120. The uses
    // left, still 0 after the first ten minutes, have been renewed.
    EXPECT_EQ(server.number("/stamina"), 120);
    EXPECT_GT(server.number("/staminaUsesLeft"), 0);
}

TEST_F(ServerFrame, ATestCanSteerRolesAndConnections) {
    // The patch is kept for the next role to be made, here Mira, so it has to come before
    // prepareRole. The next new client then gets that role whatever name it gives.
    server.patchNextRole(R"({"level": 9})");
    const int prepared = server.prepareRole("Mira");
    BotClient other(server);
    EXPECT_EQ(other.login("Anyone"), prepared);
    EXPECT_EQ(other.ask(Request::PlayerUpdate, Reply::PlayerUpdate).u16(), 9);

    server.push(Bytes{0x07, 0x74, 0, 2, 'h', 'i'});
    EXPECT_EQ(other.receivePrompt(), "hi");
    server.mute();
    bot.send(BotClient::request(Request::PlayerUpdate));
    EXPECT_TRUE(replyIds().empty());
    // The drop ends the connection of the client that logged in last and leaves the first one
    // open.
    server.drop();
    EXPECT_FALSE(server.sync(other.port(), 1'000'000).open);
    EXPECT_TRUE(server.sync(bot.port(), 0).open);
}

// Every id of the protocol's range with junk behind it, so each feature's handlers are tried as they are added.
TEST(ServerJunk, NoBytesBringItDown) {
    SampleServer server({.veteran = true});
    BotClient bot(server);
    bot.login();
    // A fixed seed repeats the same junk in every run, so a failure can be reproduced.
    Random random(7);
    for (int id = 1000; id < 3400; ++id) {
        // Of every hundred ids only the first thirty are tried. The login is left out because the
        // bot is already logged in.
        if (id % 100 >= 30 || Request{static_cast<std::uint16_t>(id)} == Request::GameLogin) {
            continue;
        }
        CPackage junk = BotClient::request(static_cast<Request>(id));
        for (int count = random.below(12); count > 0; --count) {
            // Half of the bytes are 0 to 3, which are more likely to pass as a count or a kind and
            // so get further into a handler than bytes from the full range.
            junk.u8(random.below(2) == 0 ? random.below(4) : random.below(256));
        }
        // Zeros complete any request, and an unknown one then clears what is left.
        bot.send(junk.text("", 200));
        bot.send(Bytes{0xFF, 0xFF, 0xFF});
        for (const CPackage& reply : bot.receiveAll()) {
            // An id up to kLastErrorId makes the client close its connection, so junk must not
            // provoke one.
            ASSERT_GT(reply.id(), kLastErrorId) << id;
        }
    }
    // Here even the ids are random, and a burst of up to 3000 bytes may hold many requests and end
    // in the middle of one.
    for (int burst = 0; burst < 200; ++burst) {
        Bytes noise(static_cast<std::size_t>(1 + random.below(3000)));
        std::generate(noise.begin(), noise.end(), [&] { return random.below(256); });
        bot.send(noise);
        bot.receiveAll();
    }

    // The junk may have changed the stored role, so the server also has to load it again and still
    // answer.
    server.restart();
    BotClient again(server);
    again.login();
    again.ask(Request::Formation, Reply::Formation);
}

// So that the server soon finds a client that does not read behind.
constexpr int kSmallBuffer = 64 << 10;

// Bare requests back to back, as a client that does not wait for their answers writes them.
Bytes repeated(Request id, int times) {
    const CPackage request = BotClient::request(id);
    Bytes requests;
    for (int time = 0; time < times; ++time) {
        requests.insert(requests.end(), request.bytes().begin(), request.bytes().end());
    }
    return requests;
}

TEST(ServerTurns, ASecondClientIsAnsweredWhileAFirstFloods) {
    SampleServer server({.veteran = true});
    BotClient flooder(server, kSmallBuffer);
    flooder.login();
    // 40 KB of requests whose answers take 40 MB, which the flooder does not read.
    flooder.sendUnheard(repeated(Request::PlayerUpdate, 20'000));

    BotClient other(server);
    const auto asked = std::chrono::steady_clock::now();
    // If the server worked through the flooder's 20'000 requests first, or waited for it to read,
    // this answer would not come within the second.
    other.ask(Request::QuickLogin, Reply::QuickLogin);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
}

TEST(ServerTurns, AClientThatFellBehindGetsEveryAnswerOnceItReads) {
    SampleServer server;
    BotClient late(server, kSmallBuffer);
    constexpr int kRequests = 20'000;  // 40 MB of answers, far more than the connection holds
    const Bytes requests = repeated(Request::QuickLogin, kRequests);
    late.sendUnheard(requests);
    // The second argument is the number of bytes sent, so the server's state is looked at with the
    // whole flood behind it.
    const SampleServer::Traffic behind = server.sync(late.port(), requests.size());
    EXPECT_TRUE(behind.stalled);
    // A bare request is two bytes, so size / 2 is the number of requests, and with a full reply
    // for each the answers come to about 40 MB. Less than that has been written, which shows that
    // the server holds back while the client does not read.
    EXPECT_LT(behind.written, requests.size() / 2 * CPackage::kReplyCapacity);
    for (const CPackage& reply : late.readReplies(kRequests)) {
        ASSERT_EQ(Reply{reply.id()}, Reply::QuickLogin);
    }
    // Once it has caught up, the connection must work as before.
    late.ask(Request::QuickLogin, Reply::QuickLogin);
}

}  // namespace
}  // namespace tavik
