/*
 * Plays friendship, messages and chat from both ends. Most tests drive the game by taps, starting
 * from patched server data, and compare the screens with the server's own records. One adds a
 * second player, Mei, whose steps are written as a script and run on the same server in turn with
 * the game's. The last two tests leave the game out and send requests to the server directly, to
 * check rules that the screens alone can't show.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/User.h"
#include "drive/Guest.h"
#include "engine/TableView.h"
#include "social/FriendManage.h"
#include "social/NewFriendData.h"
#include "social/PlayerCard.h"
#include "social/WorldChatRoom.h"
#include "support/BotClient.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Point kNoteBox{379, 510};
// Mei's script taps the same point as plain numbers, so the two have to be changed together.
constexpr Point kChatBox{362, 490};

class Friends : public Journey {
protected:
    // Returns once the list itself is there, so that a test can look for cards or tap a tab at
    // once.
    void openFriends() {
        openFunction(game(), TownId::Friends);
        game().until("CPlayerListUi");
    }
    // The chat's button belongs to the town, so the town has to be in front before it is tapped.
    void openChat() {
        awaitTown(game());
        game().tap("talk.png");
        game().until("CWorldChatRoom");
    }
    // The box needs the tap first to receive the typing. Both the messages and the chat have a
    // button with this caption, so one method serves them.
    void send(Point box, std::string_view words) {
        game().tap(box);
        game().type(words);
        game().tap("@SEND_MSG");
    }
    // A negative distance drags to the left, towards the next page. The wait lets the page come to
    // rest, whether it turned or sprang back.
    void turnPage(float distance) {
        game().drag({480, 400}, {480 + distance, 400});
        game().wait(0.5f);
    }
    // A card's rows are drawn at their own size in boxes of 100 x 30, 60 apart: a caption ends before its value
    // begins, and the value inside the card's border, 175 wide.
    static void expectRowsInTheirBoxes(Node* card) {
        // The power caption is the way in: its parent holds all the rows, captions and values
        // alike.
        const Node* power = stage::find("@J_COMBATNUMBER", card);
        ASSERT_NE(power, nullptr);
        for (const Ref<Node>& line : power->getParent()->getChildren()) {
            // Casting to a reference throws if a child is no label, so anything else among the
            // rows fails the test.
            const auto& label = dynamic_cast<const Label&>(*line);
            // Captions stand left of 100 and values from there on, so the position tells which
            // limit applies.
            const bool caption = line->getPosition().x < 100;
            EXPECT_EQ(label.getStyle().box, Size(100, 30)) << label.getString();
            EXPECT_EQ(label.getScale(), 1) << label.getString();
            // A caption's trailing space stands between it and its value, so only its words count.
            const std::string words = label.getString().substr(0, label.getString().find_last_not_of(' ') + 1);
            // The trimmed words are measured by a new label in the same style, up to 60 wide for a
            // caption and 80 for a value. A text of blanks alone gives npos + 1, which is 0, and
            // so an empty string. The qualified name is needed because the local label hides the
            // function.
            EXPECT_LE(tavik::label(words, label.getStyle())->getTextSize().width, caption ? 60 : 80) << words;
            EXPECT_LE(label.getTextSize().height, 30) << label.getString();
        }
    }
    // Waits for the caption and looks at its parent, which has to be a button; the cast throws
    // otherwise.
    bool isDisabled(std::string_view caption) {
        return dynamic_cast<CCButton&>(*game().until(caption)->getParent()).isDisabled();
    }
    void openNotes() {
        game().tap("@J_LIUYAN");
        game().wait(0.5f);
    }
};

// Both sides start as strangers: the game's player has neither friends nor requests, so whatever
// appears later comes from Mei.
TEST_F(Friends, TwoPlayersBefriendGiveEnergyLeaveAMessageAndChat) {
    enterTown([&] { server().patch(R"({"friends": {"list": [], "requests": []}})"); });
    Guest mei(game(), "Mei");
    server().patch(R"({"energy": 3})", mei.roleId());

    mei.play(
        "tap hub.png\ntap function3003.png\ntap @FRIEND_TJ\nuntil Tester\ntap @FRIEND_JHY#1\nuntil @FRIEND_FSHYQQ");
    // Lets the news of Mei's request reach the game before its figure is read.
    game().settle();
    // Nobody has agreed yet, so this 1 comes from Mei's waiting request and not from a friendship.
    EXPECT_EQ(CUser::Get()->getPlayerMsg().friends, 1);
    openFriends();
    game().tap("@FRIEND_XX");
    game().tap("@J_TONGYI");
    game().tap("@FRIEND_HYLB");
    game().until("Mei");

    game().tap("@TREE_CHONGNENG");
    // The gift is checked on Mei's own record: her energy goes from 3 to 4.
    EXPECT_EQ(server().number("/energy", mei.roleId()), 4);
    openNotes();
    send(kNoteBox, "See you in the chat");
    mei.play("tap @FRIEND_HYLB\ndrag 600 400 300 400\nwait 0.5\ntap Tester\ntap @J_LIUYAN\nuntil See you in the chat");

    // Mei goes into the chat before anything is said there, as the server passes lines on just to
    // those who have entered.
    mei.play("tap ui/closeTips1.png\nwait 0.5\ntap ui/home.png\nwait 1\ntap talk.png\nuntil CWorldChatRoom");
    game().tap("ui/closeTips1.png");
    game().untilGone("CFriendLeaveMessage");
    // The way back leads through the friends screen to the town, where openChat looks for its
    // button.
    game().tap("ui/home.png");
    openChat();
    send(kChatBox, "Hello, Mei");
    mei.play("until Hello, Mei\ntap 362 490\ntype Hello yourself\ntap @SEND_MSG");
    game().until("Hello yourself");
    picture("friends-chat-two");
    expectAgreement();
}

TEST_F(Friends, TheListTurnsOnePageADragAndKeepsItsPlaceOverAVisit) {
    enterTown([&] { server().patch(R"({"friendship": 50100})"); });
    openFriends();
    // Six friends at five to a page make two pages.
    EXPECT_TRUE(game().sees("1/2"));
    picture("friends-list");
    // A tab's button has the tab's number as its tag and its id.
    expectTags(stage::find("CFriendManage"), {{{0}, "CCButton", {.id = 0}},
                                              {{1}, "CCButton", {.id = 1}},
                                              {{2}, "CCButton", {.id = 2}},
                                              {{2, CFriendManage::kBadgeTag}, "ui/newmsg.png"}});
    // The strip comes after the tabs, so its tag finds the second tab first.
    const Node* strip = stage::find("@J_SHULIANG")->getParent();
    EXPECT_EQ(strip->getTag(), CFriendManage::kStripTag);
    expectTags(strip, {{{0}, "Label"}, {{1}, "1/2"}, {{2}, "Label"}});
    EXPECT_EQ(dynamic_cast<const Label*>(strip->getChildByTag(2))->getStyle().box, Size(100, 30));
    // Every caption and figure lies within the strip, also five figures of points at the end.
    auto* shown = const_cast<Node*>(strip);
    // 50100 points, patched in at the start, make the widest figure tried here.
    expectWithin({{"entries caption", stage::find("@J_SHULIANG", shown), strip},
                  {"entries", strip->getChildByTag(0), strip},
                  {"page caption", stage::find("@FRIEND_YS1", shown), strip},
                  {"page", strip->getChildByTag(1), strip},
                  {"points caption", stage::find("@FRIEND_YQD1", shown), strip},
                  {"points", stage::find("50100", shown), strip}});
    // Lying within the strip is not enough: a caption and the figure after it must not run into
    // each other either.
    expectApart(shown,
                {{text("J_SHULIANG"), strip->getChildByTag<Label>(0)->getString()}, {text("FRIEND_YS1"), "1/2"}});
    const Node* card = stage::find("CPlayerCard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTag(), 0);
    expectTags(card,
               {{{CPlayerCard::kNameTag}, "Label"}, {{CPlayerCard::kRowsTag}, ""}, {{CPlayerCard::kIconTag}, ""}});
    for (Node* shown : stage::findAll("CPlayerCard")) {
        expectRowsInTheirBoxes(shown);
    }
    {
        // A friend's four buttons (under 1) carry their action as tag and id and the row as their index; the button
        // over the whole card has the row as its id.
        const auto* cell = dynamic_cast<const TableCell*>(stage::findAll("CPlayerCard").at(1)->getParent());
        // This is the second card. On the first, a row of 0 could not be told from an index that
        // was never set.
        ASSERT_NE(cell, nullptr);
        const int row = cell->getIdx();
        expectTags(cell, {{{1, 0}, "CCButton", {.id = 0, .idx = row}},
                          {{1, 1}, "CCButton", {.id = 1, .idx = row}},
                          {{1, 2}, "CCButton", {.id = 2, .idx = row}},
                          {{1, 3}, "CCButton", {.id = 3, .idx = row}}});
        // The button over the whole card has no tag, so it is found as the child that is a button
        // and has none.
        const auto whole = std::ranges::find_if(cell->getChildren(), [](const Ref<Node>& child) {
            return child->getTag() == kNoTag && dynamic_cast<const CCButton*>(child.get());
        });
        // Checked before the result is used, as the end of the children can't be dereferenced.
        ASSERT_NE(whole, cell->getChildren().end());
        expectMarks({{"the card's button", whole->get(), {.id = row}}});
    }
    // A drag of 24 is too short and leaves the page as it is; the one of 300 turns it.
    turnPage(-24);
    EXPECT_TRUE(game().sees("1/2"));
    turnPage(-300);
    EXPECT_TRUE(game().sees("2/2"));

    game().tap("Willow");
    game().tap("@FRIEND_ZR");
    game().until("CEntourage");
    game().wait(0.5f);
    picture("friends-visit");
    // Emptied here, so that the check below proves that coming back shows the kept list and page
    // without asking the server again.
    server().takeRequests();
    game().tap("ui/home.png");
    EXPECT_TRUE(game().sees("Willow") && game().sees("2/2"));
    EXPECT_THAT(server().takeRequests(), IsEmpty());

    // Willow is the sixth friend and alone on the second page. Removing her leaves five, so that
    // page disappears and the first one has to be shown.
    game().tap("@FRIEND_SHANCHU");
    game().wait(0.2f);
    EXPECT_TRUE(game().sees("1/1") && game().sees("Sky Monk") && !game().sees("Willow"));
    EXPECT_EQ(server().count("/friends/list"), 5);
    // The friendship ends on both sides: player 7's own list is empty too.
    EXPECT_EQ(server().count("/friends/list", 7), 0);
}

TEST_F(Friends, AVisitFromTheTowerBoardReturnsToTheTower) {
    enterTown();
    openFunction(game(), TownId::Tower);
    game().tap("ranking.png");
    game().tap("@PT_6POSITION");
    // A row's button has the row's player id as its index, the one whose line-up is asked for.
    const auto* visit = dynamic_cast<const CCButton*>(buttonAround(game().until("@FRIEND_ZR")));
    ASSERT_NE(visit, nullptr);
    const int target = visit->getIdx();
    // The player id follows as four bytes: for player 12 this is 064B 0000000C.
    const auto asked = hexBytes(strFormat("064B %08X", target));
    server().takeRequests();
    game().tap(stage::touchPoint(*visit));
    // Just the beginning of each request is compared, so it may carry more after the id. The size
    // is checked first, since std::equal would otherwise read beyond a shorter request.
    EXPECT_TRUE(std::ranges::any_of(server().takeRequests(),
                                    [&](const auto& sent) {
                                        return sent.size() >= asked.size() &&
                                               std::equal(asked.begin(), asked.end(), sent.begin());
                                    }))
        << "no line-up asked for player " << target;
    game().until("CEntourage");
    game().tap("ui/home.png");
    game().until("CTowerMainLayer");
    // The visit began at the tower, so no friends data may be left once the player is back there.
    EXPECT_EQ(scene().getNewFriendData(), nullptr);
}

// The drag starts on a button and ends 50 further left. The page turns, and the list still has six
// friends, so the button did not act.
TEST_F(Friends, ADragThatBeginsOnAButtonOnlyTurnsThePage) {
    enterTown();
    openFriends();
    game().drag({150, 45}, {100, 45});
    game().wait(0.5f);
    EXPECT_TRUE(game().sees("2/2"));
    EXPECT_EQ(server().count("/friends/list"), 6);
}

TEST_F(Friends, EnergyIsGivenOnceADayForFriendshipPoints) {
    enterTown([&] { server().patch(R"({"friendship": 70})"); });
    openFriends();
    game().tap("@TREE_CHONGNENG");
    // One gift is worth 10 points: 70 become 80.
    EXPECT_TRUE(game().sees("80"));
    expectAgreement();

    // Going to another tab and back shows the list anew, so the button's state does not just
    // remain from the tap.
    const auto reopen = [&] {
        game().tap("@FRIEND_TJ");
        game().tap("@FRIEND_HYLB");
    };
    reopen();
    EXPECT_TRUE(isDisabled("@TREE_CHONGNENG"));
    // A whole day, 86400 seconds, passes on the server's clock; the list has to be shown again
    // before the button can follow.
    server().advanceClock(24 * 3600);
    reopen();
    EXPECT_FALSE(isDisabled("@TREE_CHONGNENG"));
}

TEST_F(Friends, RecommendedPlayersAreAskedAndRequestsAnswered) {
    enterTown([&] { server().patch(R"({"friends": {"list": [], "requests": [1, 2, 3, 4, 5, 6]}})"); });
    openFriends();
    game().tap("@FRIEND_XX");
    // Opening the requests counts as seeing them, so the badge has to go.
    EXPECT_FALSE(game().sees("ui/newmsg.png"));
    game().wait(2);
    picture("friends-requests");
    {
        // Both answers carry the asker's player id and the card's place on the page; agreeing has the id 1.
        const auto& askers = scene().shareNewFriendData()->getApplyListData();
        const auto agree = stage::findAll("@J_TONGYI");
        // The second card is read by its place below, so there must be at least two.
        ASSERT_GE(agree.size(), 2u);
        for (Node* caption : agree) {
            expectRowsInTheirBoxes(caption->getParent()->getParent());
        }
        const Node* second = agree.at(1)->getParent()->getParent();
        expectTags(second, {{{1}, "CCButton", {.id = 1, .idx = askers.at(1).playerId, .idxBack = 1}},
                            {{0}, "CCButton", {.id = 0, .idx = askers.at(1).playerId, .idxBack = 1}}});
    }
    // 39 is the longest drag tried that does not turn the page, and 40 turns it.
    turnPage(-39);
    EXPECT_TRUE(game().sees("1/2"));
    turnPage(-40);
    // The sixth request is alone on the second page. Refusing it leaves five and a single page.
    game().tap("@J_JUJUE");
    game().wait(0.2f);
    EXPECT_TRUE(game().sees("1/1"));
    // The second request on the page is player 2, who leaves the requests and becomes the first
    // friend.
    game().tap("@J_TONGYI#2");
    EXPECT_EQ(server().json("/friends/requests"), "[1,3,4,5]");
    EXPECT_EQ(server().number("/friends/list/0/id"), 2);

    game().tap("@FRIEND_TJ");
    game().tap("@J_SHUAXIN");
    {
        // An offer's button carries the offered player's id.
        game().until("@FRIEND_JHY");
        const auto& offered = scene().shareNewFriendData()->getRecommendListData();
        const auto ask = stage::findAll("@FRIEND_JHY");
        // Offers and buttons are compared pair by pair, so their numbers must match first.
        ASSERT_EQ(ask.size(), offered.size());
        for (std::size_t i = 0; i < ask.size(); ++i) {
            expectMarks({{"the offer to " + offered[i].name, ask[i]->getParent(), {.id = offered[i].playerId}}});
        }
    }
    game().tap("@FRIEND_JHY");
    // The player who was asked leaves the offers, and four remain.
    EXPECT_EQ(stage::findAll("@FRIEND_JHY").size(), 4u);
    // Player 2 was the only friend so far; the player just asked makes two.
    EXPECT_EQ(server().count("/friends/list"), 2);
    game().wait(2);
    picture("friends-recommended");
}

TEST_F(Friends, AMessageShowsOnceItIsDeliveredAndStaysInTheBoxIfNot) {
    enterTown();
    openFriends();
    openNotes();
    EXPECT_TRUE(game().sees("2 h ago") && game().sees("3 d ago"));
    // Opening the messages marks them as read on the server as well.
    EXPECT_EQ(server().json("/friends/list/0/unread"), "false");
    // Nothing has been typed, so a hint is shown in place of a message.
    game().tap("@SEND_MSG");
    EXPECT_TRUE(game().sees("@CHAT_MSGHINT"));

    // The percent signs have to come through unchanged: text used as a format string would lose or
    // alter them.
    send(kNoteBox, "100%n%s sure");
    EXPECT_TRUE(game().sees("100%n%s sure") && game().sees("@MESSAGE_1"));
    game().wait(2);
    picture("friends-messages");

    // Player 12 drops everyone from the list on the other side, while the game still shows the
    // friendship. The server then refuses the message.
    server().patch(R"({"friends": {"list": []}})", 12);
    send(kNoteBox, "Still there?");
    EXPECT_TRUE(game().sees("@FRIEND_LEAVEERROF"));
    // Found once, the words are in the box alone; a message added to the list as well would make
    // two.
    EXPECT_EQ(stage::findAll("Still there?").size(), 1u);

    game().tap("ui/closeTips1.png");
    game().untilGone("CFriendLeaveMessage");
    openNotes();
    // Opened anew, the messages have to fill four panels, so the undelivered one has left nothing
    // behind.
    EXPECT_EQ(stage::findAll("ui/propertyBg.png").size(), 4u);
}

// The guide's mark reads 80/0 at first and goes up by one with each step, up to 80/4.
TEST_F(Friends, TheGuideLeadsFromTheRequestToTheGift) {
    enterTown([&] { server().patch(R"({"level": 8, "guideState": 0, "friends": {"list": []}})"); });
    game().until("80/0");
    openFunction(game(), TownId::Friends);
    int step = 0;
    for (const char* button : {"@FRIEND_XX", "@J_TONGYI#1", "@FRIEND_HYLB", "@TREE_CHONGNENG"}) {
        game().until("80/" + std::to_string(++step));
        // A tap beside the guide's target must do nothing. Had it led home, the button tapped next
        // would not be found.
        game().tap("ui/home.png");
        game().wait(2);
        picture("friends-guide" + std::to_string(step));
        game().tap(button);
    }
    EXPECT_FALSE(game().sees("CPilotManager"));
    EXPECT_EQ(server().number("/guideState"), 82);
    expectAgreement();
}

TEST_F(Friends, TheChatShowsAnyLineAsItIsAndCoolsDown) {
    enterTown();
    openChat();
    game().until("12 min ago");
    const Node* ticker = game().until("Welcome to Tavik*");
    picture("friends-chat");
    expectMarks({{"a ticker label", ticker, {.z = 10}}, {"the ticker's strip", ticker->getParent(), {.z = 10}}});
    expectTags(stage::find("CWorldChatRoom"), {{{CWorldChatRoom::kBackgroundTag}, "ui/uiback.png"}});
    // A channel's button has the channel's number less one as its id.
    expectMarks({{"the world channel", buttonAround(stage::find("@CHANNEL1")), {.id = 0}},
                 {"the guild channel", buttonAround(stage::find("@CHANNEL3")), {.id = 2}}});
    // The channel tag and the VIP level are in Arial.
    const auto& channel =
        dynamic_cast<const Label&>(*stage::find("[" + text("CHANNEL1") + text("CHANNEL_LABEL") + "]"));
    EXPECT_EQ(channel.getStyle().font, kArial);
    EXPECT_EQ(dynamic_cast<const Label&>(*stage::find("ui/vip.png")->getChildren().at(0)).getStyle().font, kArial);
    for (const char* key : {"@FREE_TIMES", "@SEND_MSG"}) {
        EXPECT_EQ(dynamic_cast<const Label&>(*stage::find(key)).getStyle().font, kArial) << key;
    }

    send(kChatBox, "%n%s");
    game().until("%n%s");
    // After sending, the button shows the seconds left in place of its caption, starting from 5,
    // and is disabled.
    EXPECT_TRUE(isDisabled("5#1"));
    // At 4.5 seconds the button must still be waiting; 0.6 more make 5.1, just past the five.
    game().wait(4.5f);
    EXPECT_FALSE(game().sees("@SEND_MSG"));
    game().wait(0.6f);
    EXPECT_FALSE(isDisabled("@SEND_MSG"));

    // The name ends in the first two bytes of a three-byte UTF-8 character, and the text fills its
    // 128 bytes completely, which leaves no room for a closing zero.
    server().push(hexBytes("0C1D 00 01 0A '%n\xE4\xB8'20 '" + std::string(128, 'W') + "'128 00000000 00"));
    const float left = game().until("WWWW*")->worldBox().left();
    game().drag({480, 250}, {480, 280});
    game().wait(1);
    // The very long line must not shift the others: an ordinary line begins at the same left edge.
    EXPECT_EQ(game().until("%n%s")->worldBox().left(), left);
    picture("friends-chat-odd");

    server().takeRequests();
    game().tap("ui/closeTips1.png");
    // Closing the chat has to tell the server, which otherwise goes on sending lines.
    EXPECT_THAT(server().takeRequests(), Contains(hexBytes("0C1F")));
    // A line may already be on its way when the chat is closed. It must not bring the chat's data
    // back.
    server().push(hexBytes("0C1D 00 01 00 'Late'20 'too late'128 00000000 00"));
    game().settle();
    EXPECT_EQ(scene().getWorldChatData(), nullptr);
    // What players write stays out of the console.
    EXPECT_THAT(console(), Not(HasSubstr("%n%s")));
}

TEST(FriendsServer, TheChatReachesOnlyThoseWhoListenAndKeepsTwelveLines) {
    SampleServer server;
    BotClient talker(server);
    BotClient listener(server);
    talker.login("Talker");
    listener.login("Listener");
    const auto say = [&](int channel) { talker.send(BotClient::request(Request::Say).u8(channel).text("Hi", 128)); };
    for (int line = 0; line < 20; ++line) {
        say(1);
    }
    // The listener is logged in but has not entered the chat, so none of the twenty lines arrive.
    EXPECT_THAT(listener.receiveAll(), IsEmpty());
    // Twenty lines were said and the server keeps twelve, in a record that belongs to the world
    // and not to one player.
    EXPECT_EQ(server.count("/chat/world", SampleServer::kWorld), 12);

    listener.send(BotClient::request(Request::EnterChat));
    EXPECT_EQ(listener.receiveAll().size(), 2u);
    say(4);
    say(1);
    // Two lines were said, on channels 4 and 1, and just one of them reaches the listener.
    EXPECT_EQ(listener.receiveAll().size(), 1u);
    listener.send(BotClient::request(Request::LeaveChat));
    say(1);
    EXPECT_THAT(listener.receiveAll(), IsEmpty());
}

TEST(FriendsServer, NobodyBecomesAFriendUnaskedOrIsPaidTwice) {
    SampleServer server({.veteran = true});
    BotClient bot(server);
    bot.login();
    // Agrees to a request that player 5 never made, which the server has to refuse.
    bot.send(BotClient::request(Request::AnswerFriendRequest).i32(5).u8(1));
    EXPECT_EQ(bot.receivePrompt(), "They have not asked you.");

    const auto points = server.number("/friendship");
    // Ending the friendship and asking for it again must not allow a second paid gift to player 12
    // on the same day.
    for (const Request id : {Request::GiveEnergy, Request::RemoveFriend, Request::AskFriendship, Request::GiveEnergy}) {
        bot.send(BotClient::request(id).i32(12));
    }
    bot.send(BotClient::request(Request::GiveEnergy).i32(5));
    // Just the first gift pays its 10 points. The repeated one to player 12 and the one to player
    // 5, who is no friend, add nothing.
    EXPECT_EQ(server.number("/friendship"), points + 10);
}

}  // namespace
}  // namespace tavik
