/*
 * Plays the activity screens as a player does and checks what is drawn, what is sent and what the
 * player then owns. A test first sets up the sample server's data and enters the town, then
 * reaches its screen by taps or has the server push the message that opens it. The log of requests
 * is shared by the whole test and reading it empties it, so a check on requests covers just what
 * was sent since the last reading. Muting the server, or pushing a message by hand, lets a test
 * choose the moment of an answer.
 */
#include "core/MainScene.h"
#include "core/Text.h"
#include "data/RewardData.h"
#include "data/User.h"
#include "engine/TableView.h"
#include "events/BurnThurification.h"
#include "events/DialCursor.h"
#include "events/DialTicketPopup.h"
#include "events/GatherCowry.h"
#include "events/GiftBag.h"
#include "events/HuodongListNew.h"
#include "events/LuckDialData.h"
#include "events/LuckyDial.h"
#include "events/RefineGoods.h"
#include "events/RewardPanel.h"
#include "stages/StaminaGauge.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"

namespace tavik {
namespace {

class Events : public Journey {
protected:
    // The set-up is handed to enterTown, so a test can change level, stamina or goods before the
    // hall is opened; by default nothing is changed.
    void openHall(const std::function<void()>& setUp = {}) {
        enterTown(setUp);
        openFunction(game(), TownId::ActivityHall);
    }

    // Drags the strip 650 to the left and waits for it to come to rest. The tests scroll before
    // they tap huodong3, huodong4 or huodong5; the earlier entries are tapped without it.
    void scrollHall() {
        game().drag({800, 300}, {150, 300});
        game().wait(0.5f);
    }

    // The wait lets opening movements end, so that the picture shows a screen at rest.
    void look(const std::string& name) {
        game().wait(0.6f);
        picture("events-" + name);
    }

    // Two taps in one frame, before any answer.
    void tapTwice(std::string_view name) {
        // The point is worked out once, since the first tap may change the button. That tap goes
        // straight to the touches, so no frame passes before the second one.
        const Point point = stage::touchPoint(*game().until(name));
        touches().began(point);
        touches().ended(point);
        game().tap(point);
    }

    // Compares whole requests, so "08B0" counts a request of exactly these two bytes and not a
    // longer one that begins with them. Counting also empties the log: a second call in the same
    // test sees just what was sent in between.
    long timesSent(const char* bytes) { return std::ranges::count(server().takeRequests(), hexBytes(bytes)); }
};

// Level 6 is one short of the 7 that huodong4 asks for and well below the 14 of huodong5, while
// huodong3 is already open.
TEST_F(Events, TheHallActsOnceATapAndRefusesWhatIsLocked) {
    openHall([&] { server().patch(R"({"level": 6})"); });
    look("hall");
    // Drops the requests sent on the way in; otherwise the check for an empty log below would fail
    // on them.
    server().takeRequests();
    scrollHall();
    look("hall-locked");
    game().tap("huodong4.png");
    // Exactly one notice: a tap that acted twice would leave two of them.
    EXPECT_EQ(stage::findAll(format("J_DENGJIKAIFANG", 7)).size(), 1u);
    game().tap("huodong5.png");
    EXPECT_TRUE(game().sees(format("J_DENGJIKAIFANG", 14)));
    EXPECT_TRUE(server().takeRequests().empty());
    game().tap("huodong3.png");
    // The log was emptied by the check before this tap, so the count is of this tap alone.
    EXPECT_EQ(timesSent("08B0"), 1);
}

// The feast gives 30 stamina, from 130 to 160. A second helping would make 190, so the figure
// shows a double claim as surely as the count of requests does.
TEST_F(Events, TheFeastIsClaimedOnceHoweverFastTheTaps) {
    openHall([&] { server().patch(R"({"stamina": 130})"); });
    game().tap("huodong0.png");
    look("feast");
    expectTags(stage::find("CBurnThurification"), {{{0}, "ColourLayer", {.z = 1}},
                                                   {{1}, "ui/choujiangbg.png", {.z = 2}},
                                                   {{1, CBurnThurification::kCurrentButtonTag}, "CCButton"}});
    tapTwice("@PT_CANGET");
    // Both taps land before an answer can change the button, so the second has to be held back by
    // the panel itself.
    EXPECT_EQ(timesSent("08AD"), 1);
    EXPECT_EQ(player().stamina, 160);
    game().wait(0.4f);
    look("feast-eaten");
    // The button's caption has changed from PT_CANGET, which was tapped, to PT_NULLITY.
    EXPECT_TRUE(game().sees("@PT_NULLITY"));
    expectAgreement();
}

TEST_F(Events, TheLastRefiningBringsItsTreasureEvenToAClosedPanel) {
    openHall();
    const auto premium = player().premium;
    game().tap("huodong1.png");
    look("incense");
    expectTags(stage::find("CCRefineGoods"), {{{0}, "ColourLayer", {.z = 1}},
                                              {{1}, "ui/choujiangbg.png", {.z = 2}},
                                              {{1, CCRefineGoods::kGlowTag}, "ui/shenshoubeijing.png"}});
    // With the server muted, the tap gets no answer while the panel is open. The panel is closed,
    // and then the answer is pushed by hand, so the treasure has to arrive without the panel that
    // asked for it.
    server().mute();
    game().tap("baowulu.png");
    game().tap("ui/closeTips1.png");
    game().untilGone("CCRefineGoods");
    server().mute(false);
    server().push(hexBytes("08AA 03 03 01"));
    // The gift covers the hall and has to be closed before the panel can be opened again below.
    closeGift();
    EXPECT_EQ(player().premium, premium + 50);

    game().tap("huodong1.png");
    game().tap("baowulu.png");
    EXPECT_TRUE(game().sees("@SX_CANBAIGUOLE"));
    look("incense-burning");
    expectAgreement();
}

// Premium falls from 29 to 19, so the first use costs 10. The second tap is refused, and the
// figure has to stay at 19.
TEST_F(Events, TheCornucopiaBooksTheTermsThatWereShown) {
    openHall([&] { server().patch(R"({"premium": 29, "coins": 0})"); });
    scrollHall();
    game().tap("huodong3.png");
    look("cornucopia");
    expectTags(stage::find("CGatherCowry"), {{{CGatherCowry::kBowlTag}, "CCButton"}});
    game().tap(kWindowCentre);
    // Waits for the notice of the 20000 coins before the second tap, so that the first use is over
    // by then.
    game().until(format("JBP_GETMONEY", 20000));
    look("cornucopia-used");
    EXPECT_TRUE(game().sees("40000"));
    game().tap(kWindowCentre);
    EXPECT_TRUE(game().sees("@J_XSBZQXZQT"));
    EXPECT_EQ(player().premium, 19u);
    expectAgreement();
}

TEST_F(Events, TheDialCompoundsATicketAndStopsOnTheServersSlot) {
    openHall([&] {
        // Empties the bag first, so that the count of goods further down rests on the granted
        // pieces alone.
        server().patch(R"({"goods": null})");
        for (const int piece : {3102, 3103, 3104, 3105}) {
            server().grant(SampleServer::Item::Goods, piece, piece == 3102 ? 2 : 1);
        }
    });
    game().tap("huodong2.png");
    look("dial");
    {
        // Each prize's button carries the gain type as its id, the item as its index and its place after that.
        const auto& prizes = scene().shareLuckDialData()->getLuckDial();
        const auto buttons = stage::findAll("CCButton", stage::find("dial.png"));
        // The loop below looks up a button for each prize by its place, so a difference in number
        // has to stop the test here.
        ASSERT_EQ(buttons.size(), prizes.size());
        for (int place = 0; place < std::ssize(prizes); ++place) {
            const DIALDATA& prize = prizes[place];
            expectMarks({{"the prize of place " + std::to_string(place),
                          buttons[place],
                          {.id = static_cast<int>(prize.kind), .idx = prize.itemId, .idxBack = place}}});
        }
    }
    expectTags(stage::find("CLuckyDial"), {{{CLuckyDial::kFirstPieceTag}, ""},
                                           {{CLuckyDial::kFirstPieceTag + 1}, ""},
                                           {{CLuckyDial::kFirstPieceTag + 2}, ""},
                                           {{CLuckyDial::kFirstPieceTag + 3}, ""}});
    // No ticket is held yet, so this tap brings up the purchase popup instead of a turn of the
    // dial.
    game().tap("dialbut.png");
    look("dial-no-ticket");
    // The purchase popup's dim layer and frame are found among the dial's own children, by their tags.
    const Node* dial = stage::find("CLuckyDial");
    expectTags(dial, {{{DialTicketPopup::kDimTag}, "ColourLayer", {.z = 1}},
                      {{DialTicketPopup::kFrameTag}, "ui/tipsBg.png", {.z = 2}}});
    EXPECT_TRUE(stage::find("ui/closeTips1.png", dial->getChildByTag(DialTicketPopup::kFrameTag)));
    game().tap("@LK_HECHENG");
    game().untilGone("DialTicketPopup");
    // Its dim layer and frame go with it.
    EXPECT_EQ(dial->getChildByTag(DialTicketPopup::kDimTag), nullptr);
    EXPECT_EQ(dial->getChildByTag(DialTicketPopup::kFrameTag), nullptr);
    // Two of 3102 and one each of 3103, 3104 and 3105 were granted. Compounding takes one of each
    // four, which leaves the second 3102 beside the new ticket: two entries.
    EXPECT_EQ(player().goodsCount, 2) << "the ticket and the spare seal";

    game().tap("dialbut.png");
    // The server draws the slot, so it is read from the server's record after the tap and not
    // assumed.
    const int slot = static_cast<int>(server().number("/dial/won/0"));
    Point lastSeen;
    // The cursor may be gone once the prize is shown, so its position is noted at each look, and
    // the last one noted is where it stopped.
    game().untilTrue(
        [&] {
            if (Node* cursor = stage::find("DialCursor")) {
                lastSeen = cursor->getChildren().front()->getPosition();
            }
            return game().sees("CGiftBag");
        },
        "the prize");
    // The cursor's picture rests 1 to the right of the slot's position and 7 below it.
    EXPECT_EQ(lastSeen, dialSlotPosition(slot) + Point(1, -7));
    closeGift();
    look("dial-spent");

    // The one ticket is spent, so the same button leads to the purchase again, and after the
    // confirmation one ticket is held.
    game().tap("dialbut.png");
    game().tap("@BOX_GOUMAI");
    game().tap("@P_QUEDING");
    closeGift();
    EXPECT_TRUE(game().sees("Tickets: 1"));
    game().tap("icon/equip/1301.png");
    game().until("CTipsInfoManage");
    expectAgreement();
}

TEST_F(Events, ADungeonFightReturnsToItsEntry) {
    openHall();
    // The fight has to play itself to its end, as the test gives no orders during it.
    scene().setFightModele(FightMode::Automatic);
    scrollHall();
    game().tap("huodong4.png");
    look("dungeons");
    using Screen = CHuodongListNew;
    const Node* dungeons = stage::find("CHuodongListNew");
    // Each path is followed from the screen downwards: the holder, then one of its boxes, then the
    // numbered line in that box.
    expectTags(dungeons, {{{StaminaGauge::kFigureTag}, strFormat("%d/120", player().stamina)},
                          {{StaminaGauge::kBarTag}, "ui/tilitiao2.png"},
                          {{Screen::kHomeTag}, "CCButton"},
                          {{100}, "CCButton"},
                          {{101}, "CCButton"},
                          {{102}, "CCButton"},
                          {{103}, "CCButton"},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 1}, "Label"},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 2}, text("FUBEN_TZCS")},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 3}, "Label"},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 4}, "Label"},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 5}, "Label"},
                          {{Screen::kHolderTag, Screen::kTermsBoxTag, 6}, "Label"},
                          {{Screen::kHolderTag, Screen::kOpeningBoxTag, 1}, "CTimeManager"},
                          {{Screen::kHolderTag, Screen::kOpeningBoxTag, 2}, text("FUBEN_KQ")},
                          {{Screen::kHolderTag, Screen::kRewardBoxTag, 1}, text("FUBEN_BDHD")},
                          {{Screen::kHolderTag, Screen::kRewardBoxTag, 2}, "Sprite"},
                          {{Screen::kHolderTag, Screen::kRewardBoxTag, 3}, "Sprite"},
                          {{Screen::kHolderTag, Screen::kRewardBoxTag, 4}, "Label"}});
    EXPECT_EQ(dungeons->getChildByTag<Label>(StaminaGauge::kFigureTag)->getStyle().font, kArial);
    // The first point opens the tips of a prop, the second closes them. They have to be gone
    // before the tabs are tapped.
    game().tap(Point{770, 335});
    game().until("CTipsForProps");
    game().tap(Point{910, 595});
    game().untilGone("CTipsForProps");
    game().tap("@FUBEN_3");
    game().tap("Dire: Lv 35");
    look("dungeon-closed");
    expectTags(stage::find("CHuodongListNew"), {{{Screen::kHolderTag, Screen::kOpeningBoxTag, 2}, text("FUBEN_GB")},
                                                {{Screen::kHolderTag, Screen::kOpeningBoxTag, 3}, "ui/lock.png"},
                                                {{Screen::kHolderTag, Screen::kRewardBoxTag, 1}, text("FUBEN_HJLHD")},
                                                {{Screen::kHolderTag, Screen::kRewardBoxTag, 4}, "Label"}});
    // A closed dungeon shows the lock and offers no button to fight.
    EXPECT_FALSE(game().sees("ui/zhan.png"));

    game().tap("Fair: Lv 14");
    game().tap("ui/zhan.png");
    // The fight runs at its own pace, so the summary gets a far longer limit than other waits.
    game().until("CFightSummary", 300);
    game().tap("@P_QUEDING");
    // Confirming the summary leads back to the dungeon's entry, now with "1/2" and 110 stamina
    // left.
    game().until("1/2");
    EXPECT_TRUE(game().sees("@FUBEN_CDF1"));
    EXPECT_TRUE(game().sees("110/120"));
    expectAgreement();
}

// The dungeon raised when chosen keeps its caption inside the panel that holds the strip, clear of its top rule.
TEST_F(Events, TheChosenDungeonKeepsItsCaptionInsideItsPanel) {
    constexpr float kRoom = 10;
    openHall();
    scrollHall();
    game().tap("huodong4.png");
    for (const char* tab : {"@FUBEN_1", "@FUBEN_3"}) {
        game().tap(tab);
        game().wait(0.5f);
        SCOPED_TRACE(tab);
        Node* screen = stage::find("CHuodongListNew");
        // The caption is at risk just for a chosen dungeon, which is raised; without one the check
        // below would prove nothing.
        ASSERT_TRUE(stage::find("tollgate/zdxz.png", screen)) << "a dungeon is chosen";
        const Node* band = stage::find("ui/propertyBg.png#2", screen);
        // Several pictures share this name and the second is taken by its order, so its size
        // confirms that it is the wide panel.
        ASSERT_EQ(band->getContentSize(), (Size{918, 258}));
        expectUnderTop(stage::find("CListView", screen), *band, kRoom);
    }
}

TEST_F(Events, ARewardIsClaimedOnceAndNeedsRoom) {
    enterTown();
    const auto coins = player().coins;
    openFunction(game(), TownId::Rewards);
    expectTags(stage::find("CRewardPanel"), {{{CRewardPanel::kFrameTag}, "ui/uiback.png"},
                                             {{CRewardPanel::kFrameTag, CRewardPanel::kCloseTag}, "CCButton"}});
    for (const int tab : {0, 1, 2}) {
        // A tab's button has the tab's number as its id.
        const char* caption = std::array{"@P_LEVEL", "@P_LOGIN", "@P_NEWSERVER"}.at(tab);
        expectTags(stage::find(caption)->getParent(), {{{CRewardPanel::kFirstBadgeTag + tab}, "ui/newmsg.png"}});
        expectMarks({{caption, stage::find(caption)->getParent(), {.id = tab}}});
    }
    {
        // A claim button has the reward's id as its id, and its row plus one as its index.
        game().until("@J_LINGQU");
        const auto rewards = scene().shareRewardData();
        ASSERT_NE(rewards, nullptr);
        for (const Node* caption : stage::findAll("@J_LINGQU")) {
            // The caption lies in its button and the button in its row, hence two steps up. The
            // row's index leads to the reward, so row 0 has the first reward's id and the index 1.
            const auto* row = dynamic_cast<const TableCell*>(caption->getParent()->getParent());
            ASSERT_NE(row, nullptr);
            expectMarks({{"the claim button of row " + std::to_string(row->getIdx()),
                          caption->getParent(),
                          {.id = rewards->getPrizeData().at(row->getIdx()).id, .idx = row->getIdx() + 1}}});
        }
    }
    game().tap("@J_LINGQU#1");
    closeGift();
    look("rewards");
    EXPECT_EQ(player().coins, coins + 5000);
    game().tap("@PT_NULLITY");
    // The log has not been read before in this test, so the single request covers both the claim
    // and the tap on the spent button.
    EXPECT_EQ(timesSent("0836 0065"), 1);
    expectAgreement();

    game().tap("@P_LOGIN");
    look("rewards-login");
    // Written straight into the player's data, without the server, to make the pack full. It comes
    // after expectAgreement, and the next claim has to be refused.
    player().goodsCount = 100;
    game().tap("@J_LINGQU#1");
    EXPECT_TRUE(game().sees("@PACKAGE_FULL"));
}

TEST_F(Events, AGiftPreviewGivesNothing) {
    enterTown();
    // Coins, an equipment, prestige, experience and a soul, whose picture is a card's as everywhere else.
    server().push(
        hexBytes("077A 04 0000 000003E8  03 0515 00000001  07 0000 00000005  08 0000 00000009  01 1073 00000002  00"));
    game().until("@PAY_CHECK");
    look("preview");
    EXPECT_TRUE(game().sees("ui/honor1.png"));
    // The soul's id in the message, 1073, is hexadecimal for 4211, the number in the card's
    // picture.
    EXPECT_TRUE(game().sees("icon/card/4211.png"));
    expectTags(stage::find("CGiftBag"), {{{kShadeTag}, "ColourLayer"},
                                         {{kPanelTag}, "ui/uiback.png"},
                                         {{kPanelTag, CGiftBag::kTitleTag}, text("PAY_CHECK")}});
    // A preview has no button to confirm, neither under its tag nor by its caption.
    EXPECT_FALSE(stage::find("CGiftBag")->getChildByTag(kPanelTag)->getChildByTag(CGiftBag::kConfirmTag));
    EXPECT_FALSE(game().sees("@P_QUEDING"));
    expectAgreement();
}

// The game's own figure is compared with a count kept here. A mole counted twice, or a tap taken
// by a neighbour, would make the two differ.
TEST_F(Events, EachMoleCountsOnceAndNoneIsHiddenByTheLast) {
    enterTown();
    server().push(hexBytes("0976 14 0A"));
    game().until("CSusliksGame");
    game().wait(3.2f);
    look("moles");
    int hits = 0;
    for (int looks = 0; looks < 25; ++looks) {
        for (Node* mole : stage::findAll("ui/susliks1.png")) {
            // The tap goes 70 above the mole's position. The second tap on the same spot must add
            // nothing.
            const Point middle = mole->getPosition() + Point{0, 70};
            game().tap(middle);
            game().tap(middle);
            // A mole that was hit changes its picture from susliks1 to susliks2, and the
            // comparison adds 1 for it.
            hits += mole->describe() == "ui/susliks2.png";
        }
        game().wait(0.6f);
    }
    EXPECT_GT(hits, 15);
    EXPECT_TRUE(game().sees(strFormat("%d/10", hits)));
    // Muted so that the result is sent but not answered while the game closes itself.
    server().mute();
    game().untilGone("CSusliksGame");
    // The hits go out as one byte: 16 hits are sent as 0977 10. The result has to be sent once.
    EXPECT_EQ(timesSent(strFormat("0977 %02X", hits).c_str()), 1);
}

}  // namespace
}  // namespace tavik
