/*
 * Sends friend, line-up and chat replies to a connected game as raw bytes and checks the stored
 * data, the screen and the requests that follow. Lists arrive in pages, and the screen opens after
 * the last one. Replies that remove somebody carry no id, so they count only against a request
 * sent before. The chat tests cover the text helpers, the ticker and what remains when the room
 * closes.
 */
#include <gmock/gmock.h>

#include "core/CardRules.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "drive/Stage.h"
#include "social/ChatRules.h"
#include "social/NewFriendData.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Level 9, id 7, power 300, role 21: the fields that the three lists share.
const std::string kMei = "0009 00000007 'Mei'20 0000012C 15 'note'20 ";
// Level 3, id 8, power 100 and role 10, with an empty note.
const std::string kBo = "0003 00000008 'Bo'20 00000064 0A ''20 ";

class FriendReplies : public ConnectedGame {
protected:
    // Creates the data that the replies fill and that data() dereferences.
    FriendReplies() { scene().friendData(); }

    static CNewFriendData& data() { return *scene().getNewFriendData(); }
    void arrive(const std::string& hex) { receive(hexBytes(hex)); }
    void openRequests() {
        arrive("0641 0000 01");
        tap({350, 598});
        // Reading sent() also empties it, so the tests that start here see only their own
        // requests.
        EXPECT_EQ(sent(), hexBytes("0644"));
    }
};

TEST_F(FriendReplies, TheScreenOpensAfterTheLastPage) {
    // Two flags follow the shared fields, a zero level ends the list, and the final 00 says that
    // more pages come, so the game asks again.
    arrive("0641" + kMei + "01 00 0000 00");
    EXPECT_EQ(sent(), hexBytes("0640"));
    EXPECT_EQ(scene().getFriendManage(), nullptr);

    arrive("0641" + kBo + "00 01 0000 01");
    ASSERT_THAT(data().getPlayerListData(), SizeIs(2));
    const PLAYERDATA& mei = data().getPlayerListData()[0];
    EXPECT_EQ(std::tie(mei.level, mei.playerId, mei.name, mei.power, mei.roleId), std::tuple(9, 7, "Mei", 300, 21));
    // Mei's flags were 01 00: a new message, and no energy to give.
    EXPECT_TRUE(mei.hasNewMessage && !mei.canBeGivenEnergy);
    EXPECT_TRUE(shown("Bo") && shown("1/1"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(FriendReplies, EachEmptyListSaysSo) {
    arrive("0641 0000 01");
    EXPECT_TRUE(shown(text("J_LBWKQTJHY")) && shown("0/0"));
    tap({220, 598});
    arrive("0643 0000");
    // This list has no page count, so the 0/0 of the friend list has to disappear.
    EXPECT_TRUE(shown(text("J_MYHYTJXX")) && !shown("0/0"));
    tap({350, 598});
    arrive("0645 0000");
    EXPECT_TRUE(shown(text("J_MYHYSQXX")) && shown("0/0"));
}

TEST_F(FriendReplies, OnlyAnAnsweredRequestLeavesTheListAndOnlyOnce) {
    openRequests();
    arrive("0645" + kMei + "05" + kBo + "00" + kMei + "00 0000");
    // No request has been answered yet, so this reply must leave all three entries.
    arrive("064A");
    ASSERT_THAT(data().getApplyListData(), SizeIs(3));

    // The second button belongs to Bo, as the id 8 in the request confirms.
    tap(stage::touchPoint(*stage::find("@J_JUJUE#2")));
    EXPECT_EQ(sent(), hexBytes("0647 00000008 00"));
    arrive("064A");
    // The first reply used up the pending answer; this one finds none and removes nobody.
    arrive("064A");
    EXPECT_THAT(data().getApplyListData(), SizeIs(2));
    EXPECT_FALSE(shown("Bo"));
}

TEST_F(FriendReplies, ARemovalThatFailedOrWasNotAskedForRemovesNobody) {
    arrive("0641" + kMei + "00 01 0000 01");
    // Nothing was asked, so even a reply of success removes nobody. The later 00 answers a real
    // request but reports failure.
    arrive("0651 01");
    tap({113, 45});
    EXPECT_EQ(sent(), hexBytes("0650 00000007"));
    arrive("0651 00");
    EXPECT_TRUE(shown(text("FRIEND_SCSB")) && shown("Mei"));
}

TEST_F(FriendReplies, AVisitedLineupComesInPagesUntilTheFlagIsOne) {
    loadAllTables();
    visitLineup(7, LineupMode::TeamRoom);
    EXPECT_EQ(sent(), hexBytes("064B 00000007"));
    EXPECT_EQ(CProcessLayer::current(), nullptr) << "a room asks without the spinner";
    // Fills an equipment slot that holds nothing; the slot has to be present for the fields after
    // it to line up.
    const std::string noPiece = "0000 0000 00 00000000 0000 0000 ";
    // One card: 04C6 is id 1222, 000C level 12 and 03E8 power 1000. After the equipment come
    // attack 0064 (100), defence 0032 (50) and hp 01F4 (500). The closing 00 ends the cards and 02
    // is a flag other than one, so the same request goes out again.
    arrive("064C 02 04C6 000C 01 000003E8 '1001'20 2329 0002 0000 0000 0000 0000 " +
           ("044D 0005 01 00010040 0003 03E8 0009 0000 " + noPiece + noPiece) + "0064 0032 01F4 03EA 0004 0000 00 02");
    EXPECT_EQ(sent(), hexBytes("064B 00000007"));
    EXPECT_EQ(scene().getEntourage(), nullptr);

    // A page without cards is valid; its flag of 01 completes the line-up.
    arrive("064C 00 01");
    EXPECT_NE(scene().getEntourage(), nullptr);
    const FRIENDCARDDATA& fox = data().getFriendFormation().at(0);
    EXPECT_EQ(std::tie(fox.card.name, fox.card.level, fox.card.stage), std::tuple("Fire Fox", 12, 1));
    EXPECT_EQ(std::tie(fox.card.attack, fox.card.defence, fox.card.hp), std::tuple(100u, 50u, 500u));
    EXPECT_EQ(std::tie(fox.power, fox.activeFates, fox.skills[0].level), std::tuple(1000u, "1001", 2));
    const EQUIPDATA& weapon = fox.equips[0];
    EXPECT_EQ(std::tie(weapon.level, weapon.stage, weapon.mainValue), std::tuple(5, 1, 64));
    EXPECT_THAT(weapon.attributes, SizeIs(1));
    EXPECT_FALSE(weapon.name.empty() || fox.skills[0].name.empty());
}

using ChatRoom = ConnectedGame;

TEST_F(ChatRoom, AgesCountInWholeMinutesHoursAndDays) {
    // Both sides of each boundary are covered, and parts are dropped: 4000 minutes are 2.8 days
    // and read as 2.
    const std::vector<std::pair<std::uint32_t, std::string>> ages{
        {0, "Just now"}, {59, "59 min ago"}, {60, "1 h ago"}, {1439, "23 h ago"}, {1440, "1 d ago"}, {4000, "2 d ago"}};
    for (const auto& [minutes, words] : ages) {
        EXPECT_EQ(ageByMinutes(minutes), words);
    }
}

TEST_F(ChatRoom, OnlyAHintThatIsLongEnoughTakesALimit) {
    // The limit replaces the last two characters, so 29 dots become 27 and the number; at 28 the
    // hint stays as it is.
    EXPECT_EQ(withLimit(std::string(29, '.'), 15), std::string(27, '.') + "15");
    EXPECT_EQ(withLimit(std::string(28, '.'), 15), std::string(28, '.'));
}

TEST_F(ChatRoom, TheTickerNamesItemsAndRunsInACircle) {
    loadAllTables();
    scene().replaceWorldChatRoom(ChatEntrance::Town);
    // In '6;1222' the first number is the item's kind, here a card, and the second its id. The
    // second message has a kind the ticker does not know and is left out.
    receive(hexBytes("0C1D 00 04 09 'Mei'20 '6;1222'128 00000000 04 07 ''20 'unknown kind'128 00000000 00"));
    pass(0.1f);
    const Node* name = stage::find("Fire Fox#1");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(shown("unknown kind"));
    // The words follow each other as the texts give them, each in the ticker's face.
    std::vector<std::string> words;
    for (const auto& word : name->getParent()->getChildren()) {
        // A cast to a reference throws if a child is not a label, so a stray node fails the test.
        const auto& label = dynamic_cast<const Label&>(*word);
        EXPECT_EQ(label.getStyle().font, kArial) << label.getString();
        words.push_back(label.getString());
    }
    const std::vector<std::string> gain{
        text("SYS_PLAYER") + "[", "Mei",
        "]" + text("STS_GET"),    getQualityWithNum(itemLook(ItemKind::Card, 1222).quality),
        text("J_KAPAI"),          "Fire Fox"};
    EXPECT_EQ(words, gain);
    // Joining the words without a separator shows that the spaces come from the texts themselves.
    std::string line;
    for (const std::string& word : words) {
        line += word;
    }
    EXPECT_EQ(line, "Player [Mei] Get Fine Cards Fire Fox") << "one space between the words";
    EXPECT_EQ(dynamic_cast<const Label&>(*stage::find("[" + text("SYS_MSG") + "]")).getStyle().font, kArial);
    const float start = name->worldBox().left();
    pass(1);
    EXPECT_LT(name->worldBox().left(), start - 30);
    pass(30);
    // After 31 seconds of running left the name is still found, so the line has come round again.
    EXPECT_TRUE(stage::find("Fire Fox"));

    // An unknown kind, a missing id and an id without a table entry all fall back to the same
    // word.
    for (const std::string unknown : {"7;1222", "6", "6;99"}) {
        // The data outlives a room, so it is dropped here to keep earlier messages out of the next
        // check.
        scene().setWorldChatData(nullptr);
        scene().replaceWorldChatRoom(ChatEntrance::Town);
        receive(hexBytes("0C1D 00 04 09 'Mei'20 '" + unknown + "'128 00000000 00"));
        pass(0.1f);
        EXPECT_TRUE(shown("Item")) << unknown;
    }
}

TEST_F(ChatRoom, ClosedOverTheHallItKeepsItsMessagesAndSendsNothing) {
    scene().replaceWorldChatRoom(ChatEntrance::DungeonHall);
    tap({917, 597});
    EXPECT_EQ(scene().getWorldChatRoom(), nullptr);
    // Closing removes the room only; its messages are held apart from it.
    EXPECT_NE(scene().getWorldChatData(), nullptr);
    EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace tavik
