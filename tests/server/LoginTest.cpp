/*
 * Plays a client against a sample server and checks both its replies and what it stores. Requests
 * are built field by field in wire order, and replies are read the same way, so a field of no
 * interest still has to be read to reach the next one. An account request yields an account id and
 * a check id; a second link logs in with these, creates a role if there is none, and can then
 * fetch the packs page by page.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/BotClient.h"

namespace tavik {
namespace {

// Both digests are 32 characters long, one fewer than the 33 of the field they travel in, and they
// differ so that a wrong password can be told from the right one.
const std::string kDigest(32, 'A');
const std::string kOtherDigest(32, 'B');

// The values go out as a byte, counting up from 1, so a new entry in the middle would change the
// later ones.
enum Operation { kLogin = 1, kCreate, kChangePassword };

CPackage request(int id) {
    return BotClient::request(static_cast<Request>(id));
}

// The digest is the current password's. For kChangePassword the caller appends the new one as a
// further field of 33.
CPackage accountRequest(Operation operation, std::string_view account, std::string_view digest) {
    return request(1015).u8(operation).u8(2).text(account, 20).text(digest, 33);
}

// The result and the sub-status as two digits.
int outcomeOf(CPackage& reply) {
    reply.u8();
    const int result = reply.u8();
    // A result of 2 with sub-status 3 gives 23. The result is read in its own statement because
    // the operands of + have no fixed order of evaluation.
    return result * 10 + reply.u8();
}

int outcome(BotClient& bot, const CPackage& message) {
    CPackage reply = bot.ask(message, Reply::AccountLogin);
    return outcomeOf(reply);
}

struct Download {
    std::set<int> keys;
    int pages = 0;
};

// Fetches every page of a pack whose entries have a fixed part, then perhaps attribute pairs.
Download download(BotClient& bot, int id, std::size_t fixedWidth, bool pairs = false) {
    Download pack;
    // The limit of 100 ends the loop if the flag for the last page does not come.
    for (bool last = false; !last && pack.pages < 100; ++pack.pages) {
        CPackage page = bot.ask(request(id), static_cast<Reply>(id));
        // A 16-bit key heads each entry and a zero key ends the page. The body must consume
        // exactly one entry, or the next key is read from the wrong position.
        for (const int key : page.untilZero<std::uint16_t>()) {
            EXPECT_TRUE(pack.keys.insert(key).second) << key;
            page.text(fixedWidth);
            // The pairs end at a zero first half: 5, 10, 0 is one pair and its end, three numbers
            // read in all.
            while (pairs && page.u16() != 0) {
                page.u16();
            }
        }
        last = page.flag();
    }
    return pack;
}

TEST(ServerLogin, AccountsAreCheckedAndPasswordsAreNotStored) {
    SampleServer server;
    BotClient bot(server);
    // Through this sequence 23 stands for an unknown account, 24 for one that exists already, 22
    // for a wrong digest and 11 for success.
    EXPECT_EQ(outcome(bot, accountRequest(kLogin, "a@b", kDigest)), 23);
    EXPECT_EQ(outcome(bot, accountRequest(kCreate, "a@b", kDigest)), 11);
    EXPECT_EQ(outcome(bot, accountRequest(kCreate, "a@b", kOtherDigest)), 24);
    EXPECT_EQ(outcome(bot, accountRequest(kLogin, "a@b", kOtherDigest)), 22);
    EXPECT_EQ(outcome(bot, accountRequest(kChangePassword, "a@b", kOtherDigest).text(kOtherDigest, 33)), 22);
    // Succeeds with the old digest, which also shows that the refused change above left the
    // password alone.
    EXPECT_EQ(outcome(bot, accountRequest(kChangePassword, "a@b", kDigest).text(kOtherDigest, 33)), 11);
    EXPECT_EQ(outcome(bot, accountRequest(kLogin, "a@b", kDigest)), 22);
    EXPECT_EQ(outcome(bot, accountRequest(kLogin, "a@b", kOtherDigest)), 11);
    EXPECT_EQ(outcome(bot, request(1022).u16(1001).text("secret-session", 64)), 11);
    EXPECT_NE(bot.ask(request(1029), Reply::QuickLogin).text(20).find('@'), std::string::npos);

    std::ostringstream stored;
    // Recent writes may still be in the write-ahead log beside the database file, so both are
    // searched.
    stored << std::ifstream(server.databasePath()).rdbuf() << std::ifstream(server.databasePath() + "-wal").rdbuf();
    // Finding the account name proves that real content was read; on empty text the searches below
    // would pass without showing anything.
    EXPECT_NE(stored.str().find("a@b"), std::string::npos);
    for (const std::string& secret : {kDigest, kOtherDigest, std::string("secret-session")}) {
        EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
    }
}

TEST(ServerLogin, ANewPlayerMakesARoleAndStartsTheTutorial) {
    SampleServer server;
    BotClient accountLink(server);
    CPackage account = accountLink.ask(accountRequest(kCreate, "a@b", kDigest), Reply::AccountLogin);
    ASSERT_EQ(outcomeOf(account), 11);
    const int accountId = account.i32();
    const std::string checkId = account.text(64);
    EXPECT_NE(account.u8(), 1) << "the default server is closed";
    EXPECT_EQ(account.u8(), 1);
    const int serverId = account.u16();
    EXPECT_EQ(account.u16(), server.port());
    account.text(20);
    EXPECT_EQ(account.text(20), "127.0.0.1");
    // No reply is due to this message, so the check is that nothing arrives.
    accountLink.send(request(1018).u16(serverId).text("a@b", 20));
    EXPECT_TRUE(accountLink.receiveAll().empty());

    // This link carries no login over from accountLink, so the requests before the login are
    // refused.
    BotClient bot(server);
    bot.send(request(1902));
    EXPECT_EQ(bot.receivePrompt(), "You are not logged in.");
    // A wrong check id is answered with 0 in the byte that holds the role's figure, 21, after a
    // good login.
    EXPECT_EQ(bot.ask(request(1017).i32(accountId).text("guess", 64).u16(serverId), Reply::GameLogin).u8(), 0);
    bot.send(request(1004).u8(21).text("Mira", 20));
    EXPECT_EQ(bot.receivePrompt(), "You are not logged in.");

    // The same message is sent twice: it brings NoRoleYet first and GameLogin once the role
    // exists.
    const CPackage login = request(1017).i32(accountId).text(checkId, 64).u16(serverId);
    EXPECT_NE(bot.ask(login, Reply::NoRoleYet).text(20), "");
    const auto create = [&](int figure, std::string_view name) {
        return bot.ask(request(1004).u8(figure).text(name, 20), Reply::RoleCreated).flag();
    };
    EXPECT_FALSE(create(21, ""));
    EXPECT_FALSE(create(12, "Mira"));
    // This name already belongs to player 1.
    EXPECT_FALSE(create(21, server.text("/name", 1)));
    // The name holds a quotation mark, a two-byte character and the first two bytes of a
    // three-byte one. The cut character is gone when the name is read back below.
    EXPECT_TRUE(create(21, "Mi\"ra\xC3\xA9\xE4\xB8"));
    EXPECT_FALSE(create(21, "Second"));

    CPackage role = bot.ask(login, Reply::GameLogin);
    EXPECT_EQ(role.u8(), 21);
    EXPECT_EQ(role.text(20), "Mi\"ra\xC3\xA9");
    EXPECT_EQ(role.u32(), 1000U);
    role.text(12);
    EXPECT_EQ(role.u8(), 1) << "tutorial step";
    EXPECT_EQ(role.u8(), 0) << "guide state";
    EXPECT_EQ(role.i32(), server.player());

    EXPECT_EQ(download(bot, 1012, 29, true).keys.size(), 2U);
    // Place 1 stores the card's key, which then leads to the card's id.
    EXPECT_EQ(server.number("/cards/" + server.json("/places/1/card") + "/id"), 6022);
    EXPECT_EQ(server.number("/places/2/card"), 0);

    CPackage teams = bot.ask(request(1816).u32(0), Reply::FightTeams);
    teams.u32();
    EXPECT_EQ(teams.u8(), 0);
    int page = 1;
    // The server echoes the page number while the page exists. The bounds below require at least
    // one page and an end before the limit of 50.
    while (page < 50 && bot.ask(request(1818).u8(page).u8(0), Reply::FightRounds).u8() == page) {
        ++page;
    }
    EXPECT_GT(page, 1);
    EXPECT_LT(page, 50);
}

TEST(ServerLogin, AVeteranDownloadsEveryPack) {
    SampleServer server({.veteran = true});
    BotClient bot(server);
    bot.login();
    EXPECT_EQ(server.number("/tutorialStep"), 0);

    struct Case {
        int id;
        std::size_t width;
        bool pairs;
        const char* pack;
    };
    for (const auto& [id, width, pairs, pack] :
         {Case{1009, 8, false, "/skills"}, Case{1010, 15, true, "/equipment"}, Case{1011, 10, false, "/goods"},
          Case{1023, 10, false, "/souls"}, Case{1025, 8, false, "/cards"}, Case{1012, 29, true, "/cards"},
          Case{3300, 10, false, "/fragments"}}) {
        const Download got = download(bot, id, width, pairs);
        // Needed beside the count, since an empty pack would equal a count of zero.
        EXPECT_FALSE(got.keys.empty()) << id;
        EXPECT_EQ(std::ssize(got.keys), server.count(pack)) << id;
    }
    // A pack of three or more pages and one of a single page cover both ways through the download
    // loop.
    EXPECT_GE(download(bot, 1012, 29, true).pages, 3);
    EXPECT_EQ(download(bot, 1011, 10).pages, 1);

    CPackage formation = bot.ask(request(1008), Reply::Formation);
    std::vector<int> places;
    for (const int place : formation.untilZero<std::uint8_t>()) {
        places.push_back(place);
        // The skipped widths must match the entry's layout, or the next place number is read from
        // the middle of this entry.
        formation.text(27);
        while (formation.u16() != 0) {
            formation.u16();
        }
        formation.text(20);
        EXPECT_GT(formation.u32(), 0U) << "power";
        formation.text(8);
    }
    EXPECT_EQ(places, (std::vector{1, 2, 3, 4, 5, 6}));

    bot.ask(request(2600), Reply::Tree);
    bot.ask(request(1704), Reply::ItemStore);
    bot.ask(request(1024), Reply::HolyMonsterPack);
    EXPECT_EQ(bot.ask(request(2700).u8(0), Reply::Altar).u8(), 0);
    EXPECT_EQ(bot.ask(request(2702).u8(0), Reply::HolyMonsters).u8(), 0);
    bot.ask(request(1013), Reply::DownloadEnd);
}

TEST(ServerLogin, ASecondLoginTakesTheRoleOver) {
    SampleServer server;
    BotClient first(server);
    BotClient second(server);
    const int role = first.login("Mira");
    EXPECT_EQ(second.login("Mira"), role);
    first.send(request(1902));
    EXPECT_EQ(first.receivePrompt(), "You are not logged in.");
    second.ask(request(1902), Reply::PlayerUpdate);
}

// Whether a new account may give its role that name; when it may, it logs in with it.
bool mayName(SampleServer& server, std::string_view name) {
    // Static, so that each call gets an account of its own (n1@b, n2@b) and a refusal can only
    // come from the role's name.
    static int accounts = 0;
    BotClient bot(server);
    CPackage account = bot.ask(accountRequest(kCreate, fmt::format("n{}@b", ++accounts), kDigest), Reply::AccountLogin);
    account.text(3);  // status, result, detail
    const int accountId = account.i32();
    const std::string checkId = account.text(64);
    const CPackage login = request(1017).i32(accountId).text(checkId, 64).u16(1);
    bot.ask(login, Reply::NoRoleYet);
    const bool named = bot.ask(request(1004).u8(21).text(name, 20), Reply::RoleCreated).flag();
    if (named) {
        bot.ask(login, Reply::GameLogin);
    }
    return named;
}

TEST(ServerLogin, ANameIsTakenForAsLongAsARoleHasIt) {
    SampleServer server;
    ASSERT_TRUE(mayName(server, "Reed"));
    const int reed = server.player();
    EXPECT_FALSE(mayName(server, "Reed"));

    // The name changes in the stored state without a creation request, and the restart then shows
    // that the check does not rest on names remembered from creation.
    server.patch(R"({"name": "Reedling"})", reed);
    EXPECT_FALSE(mayName(server, "Reedling"));
    server.restart();
    EXPECT_FALSE(mayName(server, "Reedling"));
    EXPECT_TRUE(mayName(server, "Reed"));
    EXPECT_FALSE(mayName(server, "Reed"));
}

}  // namespace
}  // namespace tavik
