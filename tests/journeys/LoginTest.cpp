// The platform's route: from the splash through role creation and the download to the town.

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Director.h"
#include "engine/Lasting.h"
#include "engine/Settings.h"
#include "engine/SystemMessage.h"
#include "engine/Texture.h"
#include "login/Login.h"
#include "login/LoginLayer.h"
#include "support/Journey.h"
#include "support/PackWithout.h"
#include "support/ScriptedHost.h"
#include "support/Tags.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the route against a scripted host, whose answers a test can change before and during the
// run and whose calls it can read back. `launch` hands that host to the game; a test that needs
// other start options calls `start` itself and leaves the host out.
class PlatformLogin : public Journey {
protected:
    void launch(SampleServerOptions options = {.veteran = true}) { start({.server = options, .host = &m_host}); }

    void reachStartPanel() {
        // The role is prepared before anyone taps the start panel, so the later login skips the
        // comic. The requests so far are dropped at the end, so that a test finds its own from
        // index 0 on.
        launch();
        server().prepareRole();
        game().until("ui/startgame.png");
        game().wait(1);
        server().takeRequests();
    }

    void receive(const std::string& bytes) {
        // Plays a message, given as hex text, to the game as if the server had sent it, and lets
        // the game take it in before the test goes on.
        server().push(hexBytes(bytes));
        game().settle();
    }

    void openServerList() {
        game().tap(Point{467, 177});
        game().until("CServerListPanel");
        game().wait(0.5f);
    }

    void expectOneReconnectPanelAnd(const char* prompt) {
        // Counts the nodes instead of only looking for one, since a single failure must not raise
        // a second panel or prompt over the first.
        EXPECT_EQ(stage::findAll("CNetMsgPanel").size(), 1U);
        EXPECT_EQ(stage::findAll(prompt).size(), 1U);
    }

    ScriptedHost& m_host = lasting<ScriptedHost>();
};

TEST_F(PlatformLogin, AVeteranDownloadsAllThatTheServerHolds) {
    // The patch has to be in before the download, so that the coins checked below can only have
    // come from the server.
    enterTown([&] { server().patch(R"({"coins": 4321})"); });

    EXPECT_TRUE(game().sees("CBaseLayer"));
    EXPECT_EQ(player().coins, 4321U);
    EXPECT_EQ(player().cardCount, 60);
    const auto requests = server().takeRequests();
    EXPECT_GT(std::ranges::count(requests, hexBytes("03F4")), 1) << "the cards take several pages";
    for (const CARDDATA* card : CUser::Get()->GetCardPackMap().records()) {
        EXPECT_THAT(card->name, Not(IsEmpty()));
    }
    expectAgreement();
}

// An entry panel's own picture is never seen, and the comic's pictures are only looked at: without them the server
// list still starts the game, and the story goes on to the choice of a role.
TEST_F(PlatformLogin, WithoutTheirPicturesTheServerListStillStartsAndTheComicGoesOn) {
    launch();
    game().until("ui/startgame.png");
    game().wait(1);
    // The pack is changed under a running game, after the start panel is up. A copy of the panel's
    // picture still held in memory would hide that the file is gone, hence the drop.
    const PackWithout pack{"ui/choujiangbg.png", "cartoon/cartoon2.jpg"};
    pack.use();
    textures::drop("ui/choujiangbg.png");
    expectMissing("ui/choujiangbg.png");
    expectMissing("cartoon/cartoon2.jpg");
    game().tap(Point{467, 177});
    game().until("CServerListPanel");
    game().wait(0.5f);
    game().tap("@START");
    // No role was prepared on the server, so starting leads to the comic. It runs on by itself
    // from page to page, which is why the next wait gets a limit of 60.
    game().until("CCartoon");
    game().until("CSelectRole", 60);
}

TEST_F(PlatformLogin, RepliesNeedNoPadding) {
    launch({.veteran = true, .padding = false});
    server().prepareRole();
    logIn();
    expectAgreement();

    server().drop();
    game().until("CNetMsgPanel");
    expectOneReconnectPanelAnd("@P_SERROR");
}

TEST_F(PlatformLogin, ANewPlayerSeesTheComicAndMakesARole) {
    launch();
    game().until("ui/startgame.png");
    game().wait(1);
    picture("login-start");
    expectTags(&loginScene(), {{{-99}, "ui/loading.jpg"},
                               {{-98}, "ParticleSystem"},
                               {{-97}, "ParticleSystem"},
                               {{-96}, CGame::Get()->getVersion()},
                               {{5}, "CStartGame"}});
    game().tap("ui/startgame.png");
    game().until("CCartoon");
    // The sum is 2 when both settings are 1; with either of them at 0 it would fall short.
    EXPECT_EQ(settings().getInteger("sound") + settings().getInteger("effect"), 2);
    for (const std::string page : {"1", "2", "3", "4", "5"}) {
        game().wait(1.5f);
        picture("login-comic-text" + page);
        game().until("cartoon/cartoon" + page + ".jpg");
        // The picture has to be taken while the page is still up, so the wait is fitted to the
        // page: 1 second for page 3, 4.5 for page 4 and 2.8 for the others.
        game().wait(page == "3" ? 1 : page == "4" ? 4.5f : 2.8f);
        picture("login-comic" + page);
        game().untilGone("cartoon/cartoon" + page + ".jpg");
    }

    // The first digit is the race, so 21 belongs to race 2. The list ends with 20 because the tags
    // and texts checked after the loop are those of role 20.
    for (const std::string role : {"11", "21", "31", "10", "30", "20"}) {
        game().tap("role/icon" + role + ".png");
        EXPECT_TRUE(game().sees("role/role" + role + ".png"));
        EXPECT_TRUE(game().sees("@USERINFO_RACE" + role.substr(0, 1)));
        picture("login-role" + role);
        // The information box lies on the screen and holds its headings and values.
        Node* screen = stage::find("CSelectRole");
        const Rect box = stage::find("ui/promptBoxBg.png", screen)->worldBox();
        // A rectangle equals its intersection with another exactly when it lies inside it. A box
        // that reached past the window's edge would come out smaller and fail. The texts are held
        // within the box in the same way.
        EXPECT_EQ(box.intersection(Rect({}, kWindowSize)), box) << role;
        std::vector<const Label*> texts;
        for (const std::string_view heading :
             {"@USERINFO_RACE", "@USERINFO_SKILL", "@USERINFO_TALENT", "@USERINFO_INTRO"}) {
            texts.push_back(dynamic_cast<const Label*>(stage::find(heading, screen)));
        }
        // The headings are found by their text, the values by the tags 0 to 3. A label that is
        // missing arrives as null and is caught by the assertion in the next loop.
        for (const int value : {0, 1, 2, 3}) {
            texts.push_back(screen->getChildByTag<Label>(value));
        }
        for (const Label* words : texts) {
            ASSERT_NE(words, nullptr) << role;
            EXPECT_EQ(drawnText(*words).intersection(box), drawnText(*words)) << role << ": " << words->getString();
        }
    }
    expectTags(stage::find("CSelectRole"), {{{999}, "role/role20.png"},
                                            {{5}, "ui/xuanzhongrenwu.png"},
                                            {{0}, text("USERINFO_RACE2")},
                                            {{1}, text("USERINFO_SKILL20")},
                                            {{2}, "Label"},
                                            {{3}, "Label"},
                                            {{4}, "Sprite"}});
    game().tap("@P_QUEDING");
    expectTags(stage::find("CSelectName"),
               {{{100}, "role/rolebody20.png"}, {{101}, "guide/msgbox.png"}, {{103}, "CCButton"}, {{104}, "CCButton"}});
    // Going back forgets the choice and shows role 11 again, so 20 has to be picked a second time.
    game().tap("@PILOT15");
    EXPECT_TRUE(game().sees("role/role11.png")) << "going back starts over";
    game().tap("role/icon20.png");
    game().tap("@P_QUEDING");
    game().wait(1);
    picture("login-role-chosen");
    game().tap("@PILOT16");
    game().tap("ui/btn_suiji1.png");
    // The button fills in a random name, so the test reads it from the field and later compares it
    // with what is sent and with what the player is called.
    const std::string name = stage::find("CCursorTextField")->describe();
    picture("login-name");
    server().takeRequests();
    game().tap("@P_QUEDING");
    // 14 is 20 in hexadecimal, the number of the chosen role, and the name follows it.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("03EC 14 '" + name + "'20"));

    game().untilTrue([] { return CGame::Get()->GetLoadIdx() > 10; }, "the tables");
    picture("login-loading");
    expectTags(scene().getLoginLayer(), {{{10}, "Label"}});
    finishLoading();
    EXPECT_EQ(player().name, name);
    EXPECT_EQ(player().roleId, 20);
    expectAgreement();
    // Read at the very end, so that neither the host's sign-in id nor the check id may have
    // reached the console at any step of the route.
    EXPECT_THAT(console(), Not(HasSubstr(*m_host.signInId)));
    EXPECT_THAT(console(), Not(HasSubstr(login().getCheckId())));
}

TEST_F(PlatformLogin, ARefusedNameEmptiesTheBoxAndALongOneIsCutAtACharacter) {
    launch();
    game().tap("ui/startgame.png");
    game().tap("ui/pass.png");
    game().tap("@P_QUEDING");
    game().tap("@PILOT16");
    game().tap("ui/propertyBg1.png");
    game().wait(1);
    EXPECT_EQ(stage::find("ui/s9panel.png")->getPosition().y, 520);
    for (int letter = 0; letter < 20; ++letter) {
        game().backspace();
    }
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("@PILOT17"));

    game().tap("ui/propertyBg1.png");
    // In UTF-8 this is 1 + 8 * 3 = 25 bytes. The name that is kept has 1 + 5 * 3 = 16; the next
    // character would end at byte 19, and no part of it may be left behind.
    game().type("a提灯的人走过长夜\n");
    game().tap("@P_QUEDING");
    finishLoading();
    EXPECT_EQ(server().text("/name"), "a提灯的人走");
}

TEST_F(PlatformLogin, WaitsForTheNoticeTheSignInAndTheVersionCheck) {
    // All three gates are shut before the launch and then opened one at a time: the notice, the
    // sign-in and the version check. An id of "0" counts as not signed in.
    m_host.announcing = true;
    m_host.signInId = "0";
    m_host.mayStart = false;
    launch();
    game().until("CGameNotice");
    expectTags(&loginScene(), {{{9900}, "CGameNotice"}});
    game().tap(kWindowCentre);
    // The tap on the centre stops at the notice: the host has been asked for the announcements,
    // but not yet for a login.
    EXPECT_THAT(m_host.calls, ElementsAre("getAnnouncements"));

    m_host.announcing = false;
    game().untilGone("CGameNotice");
    game().tap(Point{20, 20});
    EXPECT_EQ(m_host.calls.back(), "showLogin");
    game().wait(2);
    EXPECT_THAT(server().takeRequests(), IsEmpty());

    // The id turns up without a further tap. The game notices it during the wait and sends it on,
    // and after that the version check still covers the start panel.
    m_host.signInId = "abc";
    game().wait(3);
    EXPECT_THAT(server().takeRequests(), ElementsAre(hexBytes("03FE 03E9 'abc'64")));
    EXPECT_TRUE(game().sees("@CHECKVERSION"));
    picture("login-version-gate");
    expectTags(&loginScene(), {{{5, 100}, "ColourLayer"},
                               {{5, 100, 101}, "ui/tipsBg.png"},
                               {{5, 100, 102}, "ui/tishikuang.png"},
                               {{5, 100, 103}, text("P_TISHI")},
                               {{5, 100, 104}, "ui/neirongkuang.png"},
                               {{5, 100, 105}, text("CHECKVERSION")}});

    m_host.mayStart = true;
    game().wait(1);
    openServerList();
    EXPECT_FALSE(game().sees("@CHECKVERSION"));
    // The host held the start back for a while, yet it is asked to update once and not over and
    // over.
    EXPECT_EQ(std::ranges::count(m_host.calls, "updateVersion"), 1);
}

TEST_F(PlatformLogin, AnotherServerCanBeChosenButNoClosedOne) {
    reachStartPanel();
    openServerList();
    picture("login-servers");
    // The second row is closed: tapping it brings a prompt and leaves the choice where it was. The
    // header shows this, and so does the 0002 in both requests, which stands for the row chosen
    // first.
    game().tap("Ember Peak");
    game().tap("Old Citadel");
    EXPECT_TRUE(game().sees("@E_CLOSESERVER"));
    EXPECT_EQ(stage::findAll("Ember Peak").size(), 2U) << "the row and the header";

    game().tap("@START");
    finishLoading();
    const auto requests = server().takeRequests();
    EXPECT_EQ(requests.at(0), hexBytes("03FA 0002 ''20"));
    EXPECT_EQ(requests.at(1), hexBytes("03F9 00000001 '" + login().getCheckId() + "'64 0002"));
}

TEST_F(PlatformLogin, ALongListScrollsAndItsHeaderNamesTheFirstDefault) {
    reachStartPanel();
    // The list is put together field by field. An entry opens with 0401 if it is a default and
    // with 0400 if not, so S2 and S4 are both defaults, and the first of them is taken.
    std::string reply = "03F8 00 03 01 00000001 'K'64";
    for (const std::string_view number : {"1", "2", "3", "4", "5"}) {
        const bool isDefault = number == "2" || number == "4";
        reply += strFormat(" %s 000%s 2329 'S%s'20 '1.2.3.4'20", isDefault ? "0401" : "0400", number, number);
    }
    receive(reply + " 00 0000 'pay'33");
    game().wait(1);
    EXPECT_EQ(login().paymentText(), "pay");
    EXPECT_EQ(stage::findAll("S2").size(), 2U);

    // Brings S5 into reach for the tap that follows. The index stays at 1 meanwhile, which is S2
    // counted from 0.
    game().drag({467, 190}, {467, 332});
    game().wait(1);
    EXPECT_EQ(login().GetServerIdx(), 1) << "a drag chooses nothing";
    game().tap("S5");
    EXPECT_EQ(login().chosenServer()->id, 5);

    // Sixteen minutes outlast the login, so starting brings a prompt and sends nothing.
    game().wait(960);
    game().tap("@START");
    EXPECT_TRUE(game().sees("@NET_LOGIN_TIMEOUT"));
    EXPECT_THAT(server().takeRequests(), IsEmpty());
}

TEST_F(PlatformLogin, AnAnswerThatIsCutShortLeavesNoServerToEnter) {
    reachStartPanel();
    // The message breaks off right after its opening fields, before any server is named, so there
    // is no entry to choose and the header has no name to show.
    receive("03F8 00 02 01");
    game().tap("ui/startgame.png");
    EXPECT_TRUE(game().sees("NULL"));
    EXPECT_THAT(server().takeRequests(), IsEmpty());
}

TEST_F(PlatformLogin, WithoutAReplyTheReconnectPanelComesAfterFifteenSeconds) {
    launch();
    // Muted at once, so that the first request already goes unanswered. The waits add up to 14
    // seconds, when the panel must not be there yet, and then to 15.5, when it must.
    server().mute();
    game().until("CProcessLayer");
    game().wait(1);
    game().tap(kWindowCentre);
    EXPECT_THAT(m_host.calls, Not(Contains("showLogin"))) << "the spinner takes the tap";
    game().wait(13);
    EXPECT_FALSE(game().sees("CNetMsgPanel"));

    game().wait(1.5f);
    expectOneReconnectPanelAnd("@R_Connect");
    picture("login-no-reply");
    game().tap("@NET_EXIT");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(PlatformLogin, AServerThatClosesDuringTheLoadingKeepsTheTownShut) {
    reachStartPanel();
    game().tap("ui/startgame.png");
    game().untilTrue([] { return CGame::Get()->GetLoadIdx() > 5; }, "the tables");
    // The connection drops in the middle of the loading, which is why the index is awaited first.
    // The ten seconds further down give the town time to open, should the loading carry on
    // regardless.
    server().drop();
    game().until("CNetMsgPanel");
    expectOneReconnectPanelAnd("@P_SERROR");

    game().wait(10);
    // As the scene's first child the panel has nothing beneath it, so the loading screen is gone
    // as well.
    EXPECT_EQ(scene().getChildren().front().get(), stage::find("CNetMsgPanel"));
    EXPECT_FALSE(game().sees("CBaseLayer"));
}

TEST_F(PlatformLogin, AGameServerThatCannotBeReachedBringsTheReconnectPanel) {
    reachStartPanel();
    // The list has one server, on the local machine and marked as the default, so the start button
    // goes to it without a choice.
    receive("03F8 00 01 01 00000001 'K'64 04 01 0001 0001 'S1'20 '127.0.0.1'20 00 0000 ''33");
    game().tap("ui/startgame.png");
    game().until("CNetMsgPanel");
    EXPECT_FALSE(game().sees("CLoginLayer"));
}

TEST_F(PlatformLogin, TheBackKeyAsksOnceBeforeLeaving) {
    reachStartPanel();
    // The second press finds the question already up and must not add another. After a cancel the
    // key has to work again, and confirming leaves the ending to the host.
    game().press(Key::Back);
    game().press(Key::Back);
    EXPECT_EQ(stage::findAll("CExitFrame").size(), 1U);
    game().tap("@P_QUXIAO");
    game().untilGone("CExitFrame");

    game().press(Key::Back);
    game().wait(1);
    picture("login-exit");
    game().tap("@P_QUEDING");
    EXPECT_EQ(m_host.calls.back(), "exitGame");
}

// A port that does not fit is not cut to one that does: the platform login, with its sign-in, goes nowhere. The one
// line that says so names the file, the range and what to write, and nothing then blames a port 0 that was not
// written.
class PortOutOfRange : public PlatformLogin, public testing::WithParamInterface<const char*> {};

TEST_P(PortOutOfRange, IsRefusedInOneLineAndTheConnectionCountsAsFailed) {
    // The folder and its AppConfig.xml have to be written before the start, which reads them.
    // `start` is called directly because `launch` takes no asset folders.
    const TemporaryFolder pack;
    pack.write("AppConfig.xml",
               std::string(R"(<AppConfig><Connect server="127.0.0.1" port=")") + GetParam() + R"("/></AppConfig>)");
    start({.launch = {.assetFolders = {pack.path()}}, .server = SampleServerOptions{.veteran = true}});
    game().until("CNetMsgPanel");

    EXPECT_THAT(console(), HasSubstr(pack / "AppConfig.xml" + ": port=\"" + GetParam() +
                                     "\" is refused, since it is not a whole number from 1 to 65535: write one such "
                                     "as port=\"47100\"\n"));
    EXPECT_THAT(console(), Not(HasSubstr("cannot reach the server")));
    EXPECT_THAT(server().takeRequests(), IsEmpty());
    EXPECT_EQ(stage::findAll("CNetMsgPanel").size(), 1U);
}

// Cut to sixteen bits, 99999 would become 34463, which is a valid port; 0 lies just below the
// range. The index picks the name, so a further value needs a name of its own, as the names within
// a suite must differ.
INSTANTIATE_TEST_SUITE_P(Login, PortOutOfRange, testing::Values("99999", "0"),
                         [](const auto& info) { return info.index == 0 ? "TooLarge" : "Zero"; });

// A host name or an IPv6 address is not looked up: the console says what to write in its place.
class AccountServerNamed : public PlatformLogin, public testing::WithParamInterface<const char*> {};

TEST_P(AccountServerNamed, AsNoDottedIPv4AddressSaysWhatToWrite) {
    const TemporaryFolder pack;
    pack.write("AppConfig.xml",
               std::string(R"(<AppConfig><Connect server=")") + GetParam() + R"(" port="47100"/></AppConfig>)");
    start({.launch = {.assetFolders = {pack.path()}}, .server = SampleServerOptions{.veteran = true}});
    game().until("CNetMsgPanel");

    EXPECT_THAT(console(),
                HasSubstr("cannot reach the server at \"" + std::string(GetParam()) +
                          "\" port 47100: not an IPv4 address in dotted form: write one such as 127.0.0.1\n"));
    EXPECT_THAT(server().takeRequests(), IsEmpty());
}

// Here too a third value would get the second one's name, and needs its own.
INSTANTIATE_TEST_SUITE_P(Login, AccountServerNamed, testing::Values("localhost", "::1"),
                         [](const auto& info) { return info.index == 0 ? "HostName" : "IPv6"; });

// The folders are searched file by file, so the pack's good copy is read in its place.
TEST_F(PlatformLogin, ADamagedTableIsReportedAndTheNextFoldersCopyIsRead) {
    const TemporaryFolder pack;
    // The text breaks off inside an attribute, so it cannot be parsed. The game must still reach
    // the town, with a line on the console and no system message.
    pack.write("equipment-string.xml", "<equipment><item id=");
    start({.launch = {.assetFolders = {pack.path()}}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    logIn();
    EXPECT_THAT(console(), HasSubstr("damaged file " + pack / "equipment-string.xml" + ": line 1"));
    EXPECT_THAT(takeSystemMessages(), IsEmpty());
    EXPECT_TRUE(game().sees("CBaseLayer"));
}

TEST_F(PlatformLogin, ACheckIdThatTheGameServerRefusesEndsTheGame) {
    reachStartPanel();
    game().tap("ui/startgame.png");
    game().untilTrue([] { return CGame::Get()->GetLoadIdx() > 0; }, "the download");
    // The refusal comes after the start panel has been left, so it meets a download that is
    // already under way and has to stop it.
    receive("03EF 00");
    game().wait(1);
    picture("login-account-error");
    EXPECT_TRUE(game().sees("@E_ACCOUNT_ERROR"));
    expectTags(&scene(), {{{7}, "CLoginAccountError"}});
    game().tap("@P_QUEDING");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(PlatformLogin, TheLoadingBarShowsOnlyWhatLiesInRange) {
    enterTown();
    scene().replaceLoading();
    CLoginLayer* screen = scene().getLoginLayer();
    // The order counts: -1 and 101 come after 50 and must leave its text and its glow as they are.
    // 99.9 shows as 99%, since the fraction is cut off and not rounded.
    const struct {
        float value;
        const char* shown;
        float glowX;
    } cases[] = {{10, "10%", 30}, {99.9f, "99%", 262}, {50, "50%", 149}, {-1, "50%", 149}, {101, "50%", 149}};
    for (const auto& [value, shown, glowX] : cases) {
        screen->SetProg(value);
        EXPECT_TRUE(game().sees(shown)) << value;
        EXPECT_FLOAT_EQ(stage::find("ui/bluelight.png")->getPosition().x, glowX) << value;
    }
    picture("loading-half");
    // The screen remembers the 101 that it did not show: 101 - 21 gives the 80% here, where 50
    // would have led to 29%.
    screen->AddProg(-21);
    EXPECT_TRUE(game().sees("80%"));
}

TEST_F(PlatformLogin, TheCutSceneEndsOnTheGuide) {
    enterTown();
    scene().replaceCutScene();
    // A round takes one second and looks at the stage in its middle, away from the changes. The
    // last two rounds expect the same text, because the guide has to stay once it is reached.
    for (const char* shown : {"scene/10.jpg", "scene/11.jpg", "scene/12.jpg", "@PILOT1", "@PILOT1"}) {
        game().wait(0.5f);
        EXPECT_TRUE(game().sees(shown));
        game().wait(0.5f);
    }
    picture("login-cut-scene");
}

// The announcements stay over the start panel after the login has opened it, and take its taps until they are
// closed: a first start, or every start while the user folder cannot keep that they were read.
TEST_F(PlatformLogin, TheNewsTakesTheStartPanelsTapsUntilItIsClosed) {
    start({.server = SampleServerOptions{.veteran = true}});
    // Marks the news as unread in the user folder. This has to be flushed before the game looks it
    // up, so it comes right after the start and before the start panel is awaited.
    Settings identity;
    identity.open(game().userFolder() + "/identity");
    identity.setInteger("noticeRead", 0);
    identity.flush();
    server().prepareRole();
    game().until("ui/startgame.png");
    game().wait(1);
    server().takeRequests();

    // The tap lands on the news and not on the start button: no request goes out, and both remain
    // on the stage. Once OK has closed the news, the usual login gets through.
    game().tap("ui/startgame.png");
    game().wait(1);
    EXPECT_THAT(server().takeRequests(), IsEmpty());
    EXPECT_TRUE(game().sees("News"));
    EXPECT_TRUE(game().sees("CStartGame"));

    game().tap("OK");
    logIn();
    EXPECT_TRUE(game().sees("CBaseLayer"));
}

}  // namespace
}  // namespace tavik
