/*
 * Plays the town screen against a sample server and checks it from both ends: what the node tree
 * shows, and which messages the server received. A test arrives with a patched role, works the
 * screen by taps, drags and keys, then compares texts, positions, tags and the role's numbers. The
 * server's list of requests is shared state that is emptied by reading it, so the order of reads
 * decides what a count covers. Replacing the main scene halfway through a test closes what was
 * open and shows which state outlives a scene. Tests of the host's dialogs do without the town and
 * run over the start screen.
 */
#include "support/Town.h"

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <set>

#include "core/FileManager.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/User.h"
#include "desktop/DesktopHost.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SystemDialog.h"
#include "engine/TemporaryFolder.h"
#include "painter/Image.h"
#include "support/Journey.h"
#include "support/Tags.h"
#include "support/Wire.h"
#include "town/AddNewFun.h"
#include "town/BaseLayer.h"
#include "town/BuildingLayer.h"
#include "town/UserInfoFrame.h"

namespace tavik {
namespace {

using Bytes = SampleServer::Bytes;

class Town : public Journey {
protected:
    // The patch is JSON laid over the sample role, so a test names only the values it depends on.
    // The requests of the login are taken and dropped at the end; without that, they would mix
    // with those that the test counts.
    void arrive(const char* rolePatch = "{}") {
        enterTown([&] { server().patch(rolePatch); });
        awaitTown(game());
        server().takeRequests();
    }

    // Puts a new main scene in place of the old one without a new login. Nodes found before the
    // call belong to the old scene, so they must be looked up again afterwards.
    void rebuild() {
        scene().replaceMain();
        awaitTown(game());
    }

    // The wait lets a movement started by the last tap run out, so that the picture does not catch
    // it halfway. A test that wants the middle of an effect calls picture directly.
    void pictureAtRest(const std::string& name) {
        game().wait(0.6f);
        picture(name);
    }

    // The button's own origin in window coordinates, so the result includes how far the town has
    // been dragged. The town must be on show, as its pointer is used unchecked.
    static float xOf(TownId id) { return shownTown()->buttonOf(id)->convertToWorld({}).x; }
    // Counts messages equal in every byte, payload included. It takes all waiting requests, so a
    // second call sees only what was sent after the first, and a test that needs two counts must
    // take the requests once itself.
    int timesSent(const Bytes& message) {
        return static_cast<int>(std::ranges::count(server().takeRequests(), message));
    }
};

TEST_F(Town, IsDraggedWithoutTappingAndReopensWhereItWasLeft) {
    arrive();
    game().wait(2);
    picture("town-west");
    EXPECT_TRUE(game().sees("Tester"));
    EXPECT_TRUE(game().sees(std::to_string(server().number("/coins"))));
    EXPECT_FALSE(game().sees("function3001.png"));

    // The finger moves 540 to the left. The opened hub menu and the position checks below all
    // start from this offset.
    game().drag({790, 230}, {250, 230});  // the altar stays under the finger
    game().tap("hub.png");
    pictureAtRest("town-middle");
    EXPECT_FALSE(game().sees("into.png"));
    EXPECT_TRUE(game().sees("function3001.png"));

    // The new scene has to get its offset from something that outlives the old one. The same drag
    // of 540 moved the mine by 540 but the pavilion by 720, because the two hang in layers that
    // scroll at different rates, here 3 to 4.
    rebuild();
    EXPECT_NEAR(xOf(TownId::Mine), 1080 - 540, 1);
    EXPECT_NEAR(xOf(TownId::Pavilion), 1265 - 720, 1);

    // Another 800 to the left is more than the strip has left, so it stops at its end. There the
    // arena stands at 1790 - 960 = 830, compared exactly because the stop leaves no rounding from
    // the drag.
    game().drag({900, 480}, {100, 480});  // past the end
    rebuild();
    EXPECT_EQ(xOf(TownId::Arena), 1790 - 960);
    picture("town-east");
}

TEST_F(Town, ButtonsSendTheirRequests) {
    // Each entry is the whole message, not only its first bytes: the arena's must end in 2, and
    // the mail's must have nothing after its two bytes.
    const std::pair<TownId, Bytes> kButtons[] = {
        {TownId::Tasks, {0x0B, 0x5D}},       {TownId::Rewards, {0x08, 0x38, 1}}, {TownId::Rankings, {0x07, 0x7D}},
        {TownId::Shop, {0x06, 0xA8}},        {TownId::Recharge, {0x0C, 0x84}},   {TownId::Recruit, {0x06, 0xA4}},
        {TownId::Handbook, {0x04, 0x57, 1}}, {TownId::Tower, {0x0A, 0xF0}},      {TownId::Arena, {0x07, 0xD0, 2}},
        {TownId::Friends, {0x06, 0x40}},     {TownId::Mail, {0x07, 0x77}},
    };
    arrive();
    for (const auto& [id, message] : kButtons) {
        openFunction(game(), id);
        EXPECT_EQ(timesSent(message), 1) << static_cast<int>(id);
        // Clears away whatever the function opened, so that the next button can be reached.
        rebuild();
    }
}

// Level 9 is one short of the arena's 10, which tests the edge of the rule. The mine is already
// open at this level and shows its name, while the pavilion's name is still missing.
TEST_F(Town, ALockedFunctionShowsItsLevelAndSendsNothing) {
    arrive(R"({"level": 9})");
    openFunction(game(), TownId::Arena);
    EXPECT_TRUE(game().sees("Opens at level 10"));
    // The requests were emptied on arrival, so an empty list means that the tap on the locked
    // building sent nothing.
    EXPECT_TRUE(server().takeRequests().empty());
    EXPECT_TRUE(game().sees("Mine Lv 1"));
    EXPECT_FALSE(game().sees("Pavilion Lv 1"));
    pictureAtRest("town-locked");
}

TEST_F(Town, SubMenusStayOpenTogetherUntilATouchElsewhere) {
    arrive();
    game().drag({700, 480}, {450, 480});
    game().wait(1);
    openFunction(game(), TownId::Mine);
    openFunction(game(), TownId::Altar);
    pictureAtRest("town-sub-menus");
    // One picture from each menu: opening the altar's must not have closed the mine's.
    EXPECT_TRUE(game().sees("mining.png") && game().sees("into.png"));
    // A point on neither menu. One touch there has to close both.
    game().tap({480, 505});
    game().wait(0.3f);
    EXPECT_FALSE(game().sees("mining.png") || game().sees("into.png"));
}

TEST_F(Town, ThePavilionIsChargedOnceThenRestsAndIsHarvested) {
    arrive(R"({"coins": 1000, "premium": 0})");
    openFunction(game(), TownId::Pavilion);
    pictureAtRest("town-pavilion");
    EXPECT_TRUE(game().sees("2/3"));
    // The point is taken once and tapped twice, because the first tap may take the button away and
    // a second search would then find nothing. The second tap lands where an impatient player's
    // would, and the count below proves that only one charge was sent.
    const Point charge = stage::touchPoint(*game().until("empowerment.png"));
    game().tap(charge);
    game().tap(charge);
    pictureAtRest("town-pavilion-charging");
    game().wait(2);
    EXPECT_EQ(timesSent({0x0A, 0x2A, 0}), 1);
    EXPECT_FALSE(game().sees("ui/jygreen.png"));

    openFunction(game(), TownId::Pavilion);
    EXPECT_TRUE(game().sees("3/3"));
    // The star leaves the last figures open, since the time goes on running while the test does.
    EXPECT_TRUE(game().sees("4:5*"));
    game().tap("harvest.png");
    // A full harvest is 3 charges x the tree's level x 10000, so level 1 adds 30000 to the 1000
    // coins of the patch.
    game().until("31000");
    EXPECT_EQ(player().premium, 10U);
    EXPECT_EQ(CUser::Get()->GetTree().charges, 0);
    expectAgreement();

    // After the harvest the charges are back at zero, and a new scene must show the pavilion in
    // that state from the kept data alone.
    rebuild();
    openFunction(game(), TownId::Pavilion, "empowerment.png");
    EXPECT_TRUE(game().sees("@TREE_STR16"));
}

// A pack whose building atlas lacks the mine's "mining.png", and whose charge frame has odd sides.
TEST_F(Town, ASubMenuOpensOnlyWholeAndThePavilionsPartsHaveTheirTags) {
    const TemporaryFolder pack;
    std::ifstream atlasFile(assets::builtPackFolder() + "/scene/mainLayerbuild.plist");
    std::string atlas{std::istreambuf_iterator<char>(atlasFile), {}};
    // 21 is the length of the key that is replaced. Should the atlas ever lose that key, find
    // returns npos and replace throws, so the test cannot pass on an unchanged atlas.
    atlas.replace(atlas.find("<key>mining.png</key>"), 21, "<key>elsewhere.png</key>");
    pack.write("scene/mainLayerbuild.plist", atlas);
    // Both sides are odd, so that the middle, 55.5 and 12.5, falls between pixels and the rounding
    // of the bar's position shows.
    const painter::Image frame(111, 25);
    pack.write("ui/tilikuang.png", "");  // makes its folder
    ASSERT_EQ(cairo_surface_write_to_png(frame.surface(), (pack / "ui/tilikuang.png").c_str()), CAIRO_STATUS_SUCCESS);
    expectMissing("mining.png");
    // The altered atlas and frame must be written before this call, which hands their folder to
    // the game as an asset folder.
    start({.launch = {.assetFolders = {pack.path()}}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    logIn();

    openFunction(game(), TownId::Mine);
    game().wait(0.5f);
    // This picture is still in the atlas; only the mine's other one is gone. Not seeing it proves
    // that the menu opens with all its parts or not at all.
    EXPECT_FALSE(game().sees("updatemine.png"));

    openFunction(game(), TownId::Pavilion);
    game().wait(0.5f);
    const CCButton* pavilion = shownTown()->buttonOf(TownId::Pavilion);
    const Node* box = pavilion->getChildByTag(4);
    ASSERT_TRUE(box && box->isVisible());
    for (const auto& [tag, picture] : {std::pair{0, "practice.png"}, {1, "updatemine.png"}, {2, "empowerment.png"}}) {
        // The search starts at the child with that tag, so the right picture under the wrong
        // button does not count.
        EXPECT_EQ(stage::find(picture, pavilion->getChildByTag(tag)) != nullptr, true) << tag;
    }
    EXPECT_EQ(box->getChildByTag<Label>(21)->getString(), "2/3");
    // What a full harvest would pay, worked out from the tree's level instead of written as a
    // number, so it holds for whatever level the prepared role has.
    EXPECT_EQ(box->getChildByTag<Label>(22)->getString(), std::to_string(3 * CUser::Get()->GetTree().level * 10000));
    EXPECT_TRUE(box->getChildByTag(20) && box->getChildByTag(23));

    game().tap(stage::touchPoint(*game().until("empowerment.png")));
    const Node* bar = game().until("ui/jygreen.png");
    // The halves are cut off, not rounded up: 55.5 becomes 55 and 12.5 becomes 12.
    EXPECT_EQ(bar->getPosition(), Point(55, 12));  // half of 111 x 25, in whole pixels
}

TEST_F(Town, EveryPartOfTheTownCarriesItsTag) {
    arrive();
    game().wait(1);
    const CMainTownLayer* town = shownTown();
    // Each row is a path of tags from the given node downwards, then what must be found at its
    // end: a class, a picture or a text.
    tavik::expectTags(stage::find("CBuildingLayer"), {{{CBuildingLayer::kViewTag}, "CListView"}});
    const auto tagOf = [](TownId id) { return static_cast<int>(id); };
    // A notice's tag is ten times its button's id plus 1. Buttons with neighbouring ids therefore
    // have notices ten apart, which gives notice + 10 under button 1002.
    const int notice = 10 * tagOf(TownId::Tasks) + 1;
    tavik::expectTags(town, {{{1001}, "CCButton"},
                             {{1002}, "CCButton"},
                             {{1003}, "CCButton"},
                             {{1004}, "CCButton"},
                             {{1005}, "CCButton"},
                             {{1006}, "CCButton"},
                             {{1001, notice}, "ui/newmsg.png"},
                             {{1002, notice + 10}, "ui/newmsg.png"}});
    // The buttons do not share one parent: the pavilion, the mine's group and the hub's functions
    // each have their own. The rows start from the parent of one known button of each group.
    tavik::expectTags(town->buttonOf(TownId::Mine)->getParent(), {{{2001}, "CCButton"},
                                                                  {{2002}, "CCButton"},
                                                                  {{2003}, "CCButton"},
                                                                  {{2004}, "CCButton"},
                                                                  {{2005}, "CCButton"},
                                                                  {{2007}, "CCButton"},
                                                                  {{2008}, "CCButton"},
                                                                  {{2003, 10}, "ui/nameBG.png"},
                                                                  {{2003, 10, 11}, "Mine Lv 1"},
                                                                  {{2003, 1}, "CCButton"},
                                                                  {{2003, 2}, "CCButton"},
                                                                  {{2005, 0}, "CCButton"},
                                                                  {{2005, 1}, "CCButton"},
                                                                  {{2005, 2}, "CCButton"}});
    tavik::expectTags(town->buttonOf(TownId::Pavilion)->getParent(), {{{2006}, "CCButton"},
                                                                      {{2006, 10, 11}, ""},
                                                                      {{2006, 0}, "CCButton"},
                                                                      {{2006, 1}, "CCButton"},
                                                                      {{2006, 2}, "CCButton"},
                                                                      {{2006, 3}, "CCButton"},
                                                                      {{2006, 4}, "ui/promptBoxBg1.png"},
                                                                      {{2006, 4, 20}, "Label"},
                                                                      {{2006, 4, 21}, "Label"},
                                                                      {{2006, 4, 22}, "Label"},
                                                                      {{2006, 4, 23}, "Label"}});
    tavik::expectTags(town->buttonOf(TownId::Lineup)->getParent(),
                      {{{3001}, "CCButton"},
                       {{3002}, "CCButton"},
                       {{3003}, "CCButton"},
                       {{3004}, "CCButton"},
                       {{3005}, "CCButton"},
                       {{3006}, "CCButton"},
                       {{3005, 10 * tagOf(TownId::Mail) + 1}, "ui/newmsg.png"}});
}

TEST_F(Town, BuildingsAreLevelledUpWhileTheCoinsLast) {
    // The 25000 coins pay for exactly one level of the mine and one of the pavilion, so the third
    // upgrade finds nothing left.
    arrive(R"({"coins": 25000})");
    openFunction(game(), TownId::Mine, "updatemine.png");
    pictureAtRest("town-mine-upgrade");
    // Tapped twice at a remembered point, since the popup may already be closing at the second
    // tap. The mine must end at level 2, not 3.
    const Point upgrade = stage::touchPoint(*game().until("@J_SHENGJI"));
    game().tap(upgrade);
    game().tap(upgrade);
    game().untilGone("CUpgradeMine");
    EXPECT_TRUE(game().sees("Mine Lv 2"));
    EXPECT_EQ(server().number("/mineLevel/level"), 2);

    openFunction(game(), TownId::Pavilion, "updatemine.png");
    pictureAtRest("town-pavilion-upgrade");
    game().tap("@J_SHENGJI");
    game().untilGone("CTreeUpLvUI");
    EXPECT_TRUE(game().sees("Pavilion Lv 2"));
    EXPECT_EQ(player().coins, 0U);
    expectAgreement();

    openFunction(game(), TownId::Pavilion, "updatemine.png");
    pictureAtRest("town-upgrade-refused");
    game().tap("@J_SHENGJI");
    // Nothing has taken the requests since the arrival, so this counts both presses in the
    // pavilion's popup. The one message is from the press that was paid for; the refused press
    // sent none.
    EXPECT_EQ(timesSent({0x0A, 0x2C}), 1);
    // A refusal leaves the popup open, so the test has to close it by its own button.
    game().tap("ui/closeTips1.png");
    game().untilGone("CTreeUpLvUI");
}

// The popup keeps only the low byte of the level that the reply requires: 300 asks for 44.
TEST_F(Town, TheMineAsksForTheLowByteOfTheRequiredLevel) {
    arrive(R"({"level": 50, "coins": 25000})");
    // The last two bytes, 0x012C, are 300, and the low byte 0x2C is 44. The role's level 50 lies
    // between the two, so the popup is unlocked only because 44 is what it compares with; against
    // 300 it would show the lock.
    server().push(hexBytes("09CD 02 00000064 00000078 012C"));
    game().until("CUpgradeMine");
    EXPECT_TRUE(game().sees(strFormat(text("KMCJ_XYWJDJDJ"), 44)));
    EXPECT_FALSE(game().sees("ui/lock.png"));
    // The search finds the caption, and the button is its parent.
    const auto* upgrade = dynamic_cast<const CCButton*>(stage::find("@J_SHENGJI")->getParent());
    ASSERT_TRUE(upgrade);
    EXPECT_FALSE(upgrade->isDisabled());
}

TEST_F(Town, MusicSwitchedOffIsOffAfterARestart) {
    // Both settings are written as on, so the test does not depend on what an earlier run left
    // behind.
    enterTown([] { CFileManager::instance()->writeSysCfg(1, 1); });
    openFunction(game(), TownId::Settings);
    // Two switches show the same picture while both are on, and #2 picks the second match. The
    // checks below tell which setting that was: sound goes to 0 and effect stays 1.
    game().tap("ui/voice1.png#2");
    pictureAtRest("town-settings");
    EXPECT_EQ(CFileManager::instance()->readSysCfg().sound, 0);
    EXPECT_EQ(CFileManager::instance()->readSysCfg().effect, 1);
    game().tap("@SYS_LAB_CHAKAN");
    game().untilGone("CSysSetLayer");

    // The script waits for both pictures, the one of a switch that is off and the one of a switch
    // that is on, so neither losing the change nor switching off both would pass.
    restartAndPlay(
        "tap ui/startgame.png\nuntil building2002.png\nwait 0.5\ntap hub.png\ntap function3006.png\n"
        "until ui/voice2.png\nuntil ui/voice1.png\n");
}

TEST_F(Town, TheNewsHoldsTheTownUntilTheNoticeIsClosed) {
    arrive();
    openFunction(game(), TownId::Settings);
    game().tap("@SYS_LAB_CHAKAN");
    game().until("News");
    pictureAtRest("town-news");
    EXPECT_TRUE(game().sees("Welcome to Tavik!*"));
    // A tap on the hub must not reach the town: the notice is still there afterwards.
    game().tap("hub.png");
    EXPECT_TRUE(game().sees("CGameNotice"));

    game().tap("OK");
    game().untilGone("CGameNotice");
    openFunction(game(), TownId::Settings);
    game().until("CSysSetLayer");
}

TEST_F(Town, TheNoticeShowsItselfAtStartOnlyUntilItIsRead) {
    arrive();
    const TemporaryFolder user;
    // Plays one start of the program: a new host over the same user folder, asked for the news the
    // given number of times. The host is gone when the result is returned, so whatever a later
    // start remembers comes from the folder.
    const auto start = [&](int asks) {
        DesktopHost desktop(user.path(), 0);
        for (int ask = 0; ask < asks; ++ask) {
            desktop.getAnnouncements();
        }
        return desktop.getAnnouncementsState().value_or(false);
    };
    // The first start shows the news by itself. Once it has been answered, a start that asks once
    // stays silent, but one that asks a second time shows it again.
    EXPECT_TRUE(start(1));
    game().tap("OK");
    EXPECT_FALSE(game().sees("News"));
    EXPECT_FALSE(start(1));
    EXPECT_TRUE(start(2));
    game().tap("OK");
}

// The desktop's dialogs stand over the game as a platform's would: the back key answers them, and the screen behind
// hears nothing of it.
TEST_F(Town, TheBackKeyAnswersTheHostsDialogAndNotTheScreenBehindIt) {
    start();
    game().until("ui/startgame.png");
    const TemporaryFolder user;
    DesktopHost desktop(user.path(), 0);
    desktop.getAnnouncements();
    game().until("News");
    pictureAtRest("start-news");
    game().press(Key::Back);
    EXPECT_FALSE(game().sees("CExitFrame"));
    EXPECT_FALSE(game().sees("News"));
    // Falls back to true, so a host that has no state to give fails this check as well as one that
    // still shows the news.
    EXPECT_FALSE(desktop.getAnnouncementsState().value_or(true));

    desktop.vqSdkPay("", "Tester", "order", 10);
    game().until("Sample payment");
    game().press(Key::Back);
    EXPECT_FALSE(game().sees("CExitFrame"));
    EXPECT_FALSE(game().sees("Sample payment"));
    // Going back from the payment counts as not paying, and the order id then reads "0".
    EXPECT_EQ(desktop.getVqPayOrderId(), "0");

    // With no dialog left, the same key reaches the screen. This shows that the earlier presses
    // were held back by the dialogs, and not that the key does nothing here.
    game().press(Key::Back);
    EXPECT_EQ(stage::findAll("CExitFrame").size(), 1U);
}

// A press answers the dialog on top only: a message that came before the news is still there to be read.
TEST_F(Town, TheBackKeyAnswersOnlyTheNewestOfTwoDialogs) {
    start();
    game().until("ui/startgame.png");
    // The dialog's button writes to this variable by reference, so the dialog has to be answered
    // before the test returns; the second press below does that.
    bool messageAnswered = false;
    showSystemDialog("Data error", "Skill 7 is missing.", {{"OK", [&] { messageAnswered = true; }}});
    const TemporaryFolder user;
    DesktopHost desktop(user.path(), 0);
    desktop.getAnnouncements();
    game().until("News");
    game().press(Key::Back);
    EXPECT_FALSE(game().sees("News"));
    EXPECT_TRUE(game().sees("Data error"));
    EXPECT_FALSE(messageAnswered);

    game().press(Key::Back);
    EXPECT_FALSE(game().sees("Data error"));
    EXPECT_TRUE(messageAnswered);
    // Two presses for two dialogs: neither went through to the screen as well.
    EXPECT_FALSE(game().sees("CExitFrame"));
}

// However long its text, the system's dialog shows it whole on the window, with its button: a deep user folder
// names the kept copy of an identity at the end of the text.
TEST_F(Town, ASystemDialogShowsALongTextWhole) {
    start();
    game().until("ui/startgame.png");
    std::string deepFolder = "/home/player";
    // Adds 22 characters a turn to the first 12 and stops at 210. The path has no spaces, so a
    // dialog that breaks lines only at spaces could not fit it.
    while (deepFolder.size() < 200) {
        deepFolder += "/very-long-folder-name";
    }
    std::string manyLines;
    for (int line = 1; line <= 30; ++line) {
        manyLines += "Line " + std::to_string(line) + " of a long report.\n";
    }
    const struct {
        const char* name;
        std::string text;
        DialogLook look;
    } dialogs[] = {
        {"signin-long-path",
         "The saved sign-in could not be read, so the game starts as a new player. The damaged copy is kept as " +
             deepFolder + "/" + std::string(60, 'x') + "/identity.damaged.",
         {}},
        {"many-lines", manyLines, {}},
        {"sheet-many-lines", manyLines, {.sheet = true}},
    };
    const Rect window{{}, kWindowSize};
    for (const auto& [name, text, look] : dialogs) {
        showSystemDialog("Sign-in", text, {{"OK", {}}}, look);
        game().until("Sign-in");
        picture(std::string("system-dialog-") + name);
        const auto* words = dynamic_cast<const Label*>(stage::find(text));
        ASSERT_NE(words, nullptr) << name;
        // The three checks belong together, as each closes a way round the others: the text may
        // not be cut by its box, may not be shrunk below 12 to fit, and its box may not reach past
        // the window.
        EXPECT_LE(words->getTextSize().height, words->getContentSize().height) << name;
        EXPECT_GE(words->getStyle().size, 12) << name;
        const Rect box = words->worldBox();
        // Two opposite corners inside the window put the whole box inside.
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()})) << name;
        game().tap("OK");
        EXPECT_FALSE(game().sees("Sign-in")) << name;
    }
}

TEST_F(Town, AGiftCodePaysOnceAndAnyOtherTextIsRefused) {
    arrive(R"({"coins": 0})");
    // Starts from a new scene each time, so that a message left by the previous code cannot
    // satisfy the next check.
    const auto send = [this](std::string_view code) {
        rebuild();
        openFunction(game(), TownId::Settings);
        game().tap("@SYS_LAB_SHURU");
        picture("town-gift-code");
        // A fixed point inside the input box; the typing goes nowhere unless this tap has given
        // the box the focus.
        game().tap({470, 335});
        game().type(code);
        game().tap("@P_QUEDING");
        EXPECT_FALSE(game().sees("CConversionGift"));
    };
    // An empty entry, nine characters that take three bytes each in UTF-8, and a text longer than
    // the box takes: each must end in the same refusal, with the popup closed.
    for (const char* code : {"", "礼包码礼包码礼包码", "a code that is far too long for its box"}) {
        send(code);
        EXPECT_TRUE(game().sees("That is no gift code*")) << code;
    }
    // Sent twice from 0 coins. A balance of 20000 at the end shows that the second one paid
    // nothing.
    send("TAVIK");
    send("TAVIK");
    EXPECT_TRUE(game().sees("You have already used this code."));
    EXPECT_EQ(server().number("/coins"), 20000);
}

TEST_F(Town, TheGiftCodeBoxDimsTheSettingsBelowIt) {
    arrive();
    openFunction(game(), TownId::Settings);
    // The cast is to a reference, so a title that is no Label throws and fails the test at once.
    const auto& title = dynamic_cast<const Label&>(*game().until("@P_XITONG"));
    EXPECT_EQ(title.getStyle().font, kHelvetica);
    EXPECT_EQ(title.getZOrder(), 2);
    EXPECT_EQ(stage::find("ui/tishikuang.png")->getZOrder(), 2);
    game().tap("@SYS_LAB_SHURU");
    game().until("CConversionGift");
    Node* popup = stage::find("CConversionGift");
    ASSERT_NE(popup, nullptr);
    // Exactly one shade is wanted, since a second would darken the settings twice. It has to cover
    // the whole window and be dark enough, at least 150 of 255.
    const auto shades = stage::findAll("ColourLayer", popup);
    ASSERT_EQ(shades.size(), 1U);
    EXPECT_EQ(shades.front()->worldBox(), Rect({}, kWindowSize));
    EXPECT_GE(shades.front()->getOpacity(), 150);
    EXPECT_TRUE(game().sees("@SYS_SRDHM"));
}

TEST_F(Town, TheBackKeyAsksOnceBeforeLeaving) {
    arrive();
    game().press(Key::Back);
    // The second press comes while the question is already open and must not stack another on it.
    game().press(Key::Back);
    pictureAtRest("town-exit");
    EXPECT_EQ(stage::findAll("CExitFrame").size(), 1U);
    game().tap("@P_QUXIAO");
    game().untilGone("CExitFrame");

    game().press(Key::Back);
    game().tap("@P_QUEDING");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Town, ALevelUpLeadsToTheFunctionThatItOpened) {
    arrive();
    // One function on the town's strip and one in the hub's menu, both taken through the same
    // popups.
    for (const int function : {2006, 3004}) {
        // The level-up is written straight into the shared battle data, so no battle is needed. It
        // has to be in place before isUpPlayerLv, which brings up the popup.
        CBattleGainData::Get()->levelUp = {true, 1, 13, 26, 20, 6500, 10};
        CBattleGainData::describe = function;
        scene().setNewFunId(function);
        scene().isUpPlayerLv();
        picture("town-level-up");
        tavik::expectTags(game().until("CCPlayerUpLv"), {{{99}, "ui/arrowGreen.png"},
                                                         {{100}, "ui/light.png"},
                                                         {{101}, "ui/choujiangbg.png"},
                                                         {{102}, "ui/shenji.png"},
                                                         {{103}, "ui/propertyBg.png"},
                                                         {{105}, text("WJ_NUM") + ":"},
                                                         {{106}, "+1"},
                                                         {{107}, text("WJ_LV") + ":"},
                                                         {{108}, "Label"},
                                                         {{109}, text("WJ_QH_MAX") + ":"},
                                                         {{110}, "Label"},
                                                         {{111}, text("WJ_POWER") + ":"},
                                                         {{112}, "Label"},
                                                         {{113}, text("WJ_AWARD") + ":"},
                                                         {{114}, "ui/xianshi.png"},
                                                         {{115}, "Label"},
                                                         {{116}, "ui/jinbi.png"},
                                                         {{117}, "Label"},
                                                         {{118}, text("WJ_NEWFUN") + ":"},
                                                         {{119}, ""},
                                                         {{121}, "CCButton"}});
        for (const int award : {114, 116}) {
            EXPECT_TRUE(dynamic_cast<const NineSlice*>(stage::find("CCPlayerUpLv")->getChildByTag(award))) << award;
        }
        game().tap("@P_QUEDING");
        pictureAtRest("town-new-function");
        EXPECT_TRUE(stage::find("ui/light.png")->getParent()->getChildByTag(CAddNewFun::kLightTag));
        game().tap("@SS_KAIQI");
        // Stops in the middle of the effect, while its particles are still in the tree; waiting
        // until the layer is gone would miss them.
        game().wait(1.1f);
        picture("town-new-function-shown");
        EXPECT_NE(stage::tree().find("particles/upgrade_advanced.plist"), std::string::npos);
        game().untilGone("CAddNewFun");
        // Back to 0, so the function is not announced again and the next round starts without one.
        EXPECT_EQ(scene().getNewFunId(), 0);
        // 480 is the middle of the 960 wide window: the town has moved to put the pavilion there.
        // In the second round it has to be there still.
        EXPECT_NEAR(xOf(TownId::Pavilion), 480, 1);
        EXPECT_TRUE(game().sees("function3004.png"));
    }
}

TEST_F(Town, GuideStepsAlreadyDoneAreSkippedAndTheStripIsHeld) {
    arrive();
    // Each pair is the step that a scene finds and the one it must leave: 7 moves on to 9 and 13
    // to 14, while 16 stays as it is.
    for (const auto& [step, next] : {std::pair{7, 9}, {10, 12}, {13, 14}, {16, 16}}) {
        player().guideStep = step;
        rebuild();
        EXPECT_EQ(player().guideStep, next);
    }
    // A drag of 400 that must not move the town while the guide is at step 16.
    game().drag({700, 480}, {300, 480});
    EXPECT_EQ(xOf(TownId::Fight), 490);
}

TEST_F(Town, HintsStartOnTheirLevelAndEndWithTheVisit) {
    arrive(R"({"level": 8, "guideState": 0})");
    // The role came in with state 0, so the change to FriendsOpened was made by the arrival at
    // level 8.
    EXPECT_EQ(player().guideState, GuideState::FriendsOpened);
    EXPECT_TRUE(game().sees("function3003.png"));

    // Set on the client's player alone; the new scene reads it from there, with no reply from the
    // server.
    player().level = 13;
    rebuild();
    scene().setWeakGuide(kPavilionHintDue);
    openFunction(game(), TownId::Pavilion, "empowerment.png");
    // The hint follows the charge: due, charging as soon as the button is pressed, charged once
    // the two seconds have passed. A new scene drops it, even at its last stage.
    EXPECT_EQ(scene().getWeakGuide(), kPavilionCharging);
    game().wait(2);
    EXPECT_EQ(scene().getWeakGuide(), kPavilionCharged);
    rebuild();
    EXPECT_EQ(scene().getWeakGuide(), kNoHint);
}

TEST_F(Town, TheWaysToImproveArePagedAndLeadOn) {
    arrive();
    const auto swipe = [this](float distance) {
        game().drag({500, 300}, {500 + distance, 300});
        game().wait(0.5f);
    };
    scene().loadImproveFrame();
    // The finger goes down on a button but moves 100, so this has to turn the page and not press
    // the button.
    game().drag({665, 387}, {565, 387});  // a swipe that starts on a go button
    game().wait(0.5f);
    EXPECT_TRUE(game().sees("Upgrade skills"));
    // The first swipe returns to the first page and the second finds no page before it. The next
    // two then mark the threshold: 50 is too short to turn a page, 51 is enough.
    swipe(120);
    swipe(120);
    swipe(-50);
    picture("town-improve-1");
    EXPECT_TRUE(game().sees("Promote"));
    swipe(-51);
    picture("town-improve-2");
    EXPECT_TRUE(game().sees("Upgrade skills") && game().sees("6"));
    // Four swipes with three pages left, so the last runs against the end. Its picture is written
    // under number 5 once more, as min(3 + 3, 5) is 5.
    for (int turns = 0; turns < 4; ++turns) {
        swipe(-100);
        picture("town-improve-" + std::to_string(std::min(turns + 3, 5)));
    }
    EXPECT_TRUE(game().sees("ui/improve04.png"));
    std::set<int> tags;  // a go button's tag is its way's code
    for (Node* caption : stage::findAll("@P_GOTO")) {
        if (auto* button = dynamic_cast<CCButton*>(caption->getParent())) {
            tags.insert(button->getTag());
        }
    }
    // A set, so the order in which the buttons are found does not matter.
    EXPECT_EQ(tags, (std::set<int>{4000, 5000}));

    // Counting the goods switches no screen, so the data of the screen below must stay.
    scene().boxStoreData();
    const CBoxListData* boxes = scene().getBoxListData();
    ASSERT_NE(boxes, nullptr);
    game().tap("@P_GOTO#2");
    EXPECT_TRUE(game().sees("CImprove"));
    // Compares the pointers, not the contents: the list must not have been dropped and built anew.
    EXPECT_EQ(scene().getBoxListData(), boxes);
    expectAgreement();

    game().tap("ui/guanbi.png");
    EXPECT_FALSE(game().sees("CImprove"));

    scene().loadImproveFrame();
    game().tap("@P_GOTO");
    EXPECT_FALSE(game().sees("CImprove"));
    // This way does lead to another screen, and so the list kept above is now let go.
    EXPECT_EQ(scene().getBoxListData(), nullptr);
}

TEST_F(Town, ThePlayerInfoFrameDescribesTheRole) {
    arrive();
    // The frame is added to the scene directly, without the tap that would open it in play.
    scene().addChild(createNode<CUserInfoFrame>());
    picture("town-player-info");
    EXPECT_TRUE(game().sees("@USERINFO_MIAOSHU11"));
    // Rows that give only "Label" check that a text has this tag, not what it says.
    tavik::expectTags(stage::find("CUserInfoFrame"), {{{1}, "Tester"},
                                                      {{2}, std::to_string(player().level)},
                                                      {{3}, strFormat("%d/%d", player().exp, player().nextExp)},
                                                      {{4}, "Label"},
                                                      {{5}, "Label"},
                                                      {{6}, "Label"},
                                                      {{7}, text("USERINFO_MIAOSHU11")},
                                                      {{8}, "Label"},
                                                      {{9}, "Label"}});
    game().tap("ui/guanbi.png");
    EXPECT_FALSE(game().sees("CUserInfoFrame"));
}

}  // namespace
}  // namespace tavik
