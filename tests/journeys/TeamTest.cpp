/*
 * Plays the dungeon for teams from the hall through a room, the formation and the fight to the
 * prizes. Other players are either a second full game, steered by a small script, or a bare client
 * that sends single requests; both talk to the same test server as the game under test. A step on
 * one side is therefore followed by waiting for its effect on the other before the next one. The
 * tests also cover who may give orders in a room and what happens when the day's tries or the time
 * to confirm run out.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/MainScene.h"
#include "core/Text.h"
#include "drive/Guest.h"
#include "engine/TableView.h"
#include "social/EctypeData.h"
#include "social/RoomInteface.h"
#include "social/TeamHandle.h"
#include "support/BotClient.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "tables/EquipMapXML.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

using testing::Contains;

// The guest's script taps the same point, written out as 720 170, so the two have to change
// together.
constexpr Point kDungeonOnMap{720, 170};
constexpr Point kRoomPlace2{290, 375};
constexpr Point kRoomPlace3{290, 250};
// Places 1 to 3 run down one column, 125 points apart. Place 6 is level with place 3 in the column
// to its left.
constexpr Point kFormationPlace1{775, 480};
constexpr Point kFormationPlace2{775, 355};
constexpr Point kFormationPlace3{775, 230};
constexpr Point kFormationPlace6{635, 230};

class Team : public Journey {
protected:
    // The dungeon is reached by a point on the map and not by a node, so the map gets half a
    // second to come to rest before the tap.
    void enterHall(const std::function<void()>& setUp = {}) {
        enterTown(setUp);
        scene().setFightSpeed(FightSpeed::Treble);
        openFunction(game(), TownId::Fight);
        game().until("CAreaMap");
        game().wait(0.5f);
        game().tap(kDungeonOnMap);
        game().until("CRoomInteface");
    }

    // Reads everything the server has sent so far, so that a later receive in the test meets only
    // what came after the entry.
    int enterAs(BotClient& bot) {
        const int id = bot.login("Bo");
        bot.send(BotClient::request(Request::EnterDungeonHall).u16(1));
        bot.receiveAll();
        return id;
    }

    void operate(Point member, std::string_view operation) {
        game().tap(member);
        game().tap("@J_OPERATION");
        game().tap(operation);
    }

    // Takes one prize by its place on the screen and stops at the confirm button, which the caller
    // taps after any picture.
    void openPrize() {
        game().until("CFightSummary", 300);
        game().wait(2);
        game().tap(Point{440, 295});
        game().until("@P_QUEDING");
    }
};

TEST_F(Team, TwoPlayersAndAHiredFriendFightTogetherAndReturnToTheHall) {
    enterHall();
    Guest mei(game(), "Mei");
    const int equipment = server().count("/equipment");
    const auto stamina = server().number("/stamina");
    picture("team-hall");
    {
        // The hall finds its chat, room and drop tables by their tags.
        using Tag = CRoomInteface::Tag;
        Node* hall = stage::find("CRoomInteface");
        for (const Tag tag : {Tag::ChatTable, Tag::RoomTable, Tag::DropTable}) {
            EXPECT_NE(dynamic_cast<const TableView*>(hall->getChildByTag(tag)), nullptr) << static_cast<int>(tag);
        }
        // A room's join button carries the room's number, and a drop the equipment's id.
        std::set<int> joinable;
        // Only rooms that are neither full nor fighting may show a join button, so each button's
        // tag must be among these numbers.
        for (const ROOMCELL& room : scene().getEctypeData()->getAllRoomList()) {
            if (room.state != RoomState::Full && room.state != RoomState::Fighting) {
                joinable.insert(room.number);
            }
        }
        const auto joins = stage::findAll("@E_JOIN");
        EXPECT_FALSE(joins.empty());
        for (const Node* caption : joins) {
            EXPECT_TRUE(joinable.contains(caption->getParent()->getTag())) << caption->getParent()->getTag();
        }
        const Node* drop = stage::find("icon/equip/*")->getParent();
        // The icon lies somewhere inside its button, so the search climbs until it meets the
        // button, which is what carries the equipment's id.
        while (!dynamic_cast<const CCButton*>(drop)) {
            drop = drop->getParent();
        }
        EXPECT_TRUE(CEquipMapXML::Get()->Find(drop->getTag())) << drop->getTag();
        // The chat's senders and a room's caption keep their size, and the caption ends before the room's number;
        // the members' and the tries' captions stand a space before their values.
        const auto& caption = dynamic_cast<const Label&>(*stage::find(text("E_ROOM") + ":"));
        for (const Node* node : std::initializer_list<const Node*>{
                 stage::find("Sky Monk", hall->getChildByTag(Tag::ChatTable)),
                 stage::find("Tiger Lily", hall->getChildByTag(Tag::ChatTable)), static_cast<const Node*>(&caption)}) {
            const auto* shown = dynamic_cast<const Label*>(node);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getStyle().size, 20) << shown->getString();
        }
        const std::string first = std::to_string(scene().getEctypeData()->getAllRoomList().at(0).number);
        const auto& number = dynamic_cast<const Label&>(*stage::find(first, caption.getParent()));
        EXPECT_LT(drawnText(caption).right(), drawnText(number).left());
        expectApart(hall, {{text("E_STAFF") + ":", "*"}, {text("Q_NUMBER") + ": ", "*"}});
    }
    game().tap("@E_CREATEROOM");
    game().until("Room: 002");

    // Mei waits until Tester, the player's name, is in her list of rooms before joining, since the
    // room must exist for her first.
    mei.play("tap building2002.png\nuntil CAreaMap\nwait 0.5\ntap 720 170\nuntil Tester\ntap @E_JOIN#2\nuntil @J_EXIT");
    mei.play("tap 591 475\ntype Ready when you are, captain\ntap @SEND_MSG");
    game().until("Ready when you are, captain");

    game().tap(kRoomPlace3);
    game().until("@J_XUANZHE");
    game().wait(0.5f);
    picture("team-helpers");
    {
        // Each friend's texts, the class name too, lie within the friend's panel.
        std::vector<TextWithin> texts;
        for (const Node* panel : stage::findAll("ui/propertyBg.png")) {
            for (const auto& child : panel->getParent()->getChildren()) {
                if (const auto* label = dynamic_cast<const Label*>(child.get())) {
                    texts.push_back({label->getString(), label, panel});
                }
            }
        }
        // At least five friends with eight texts each, so that an empty list cannot pass.
        EXPECT_GE(texts.size(), 5u * 8);
        expectWithin(texts);
    }
    {
        // A friend's values stand in their boxes where the column puts them; the choose button carries the
        // friend's id, which the choice sends.
        const Node* column = stage::find("@J_XUANZHE#1")->getParent()->getParent();
        const auto& level = dynamic_cast<const Label&>(*stage::find("@J_DENGJI", const_cast<Node*>(column)));
        bool valueSeen = false;
        for (const auto& child : column->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            // The value is recognised by sharing the height of its caption. The flag set below
            // makes the test fail if no such label was met.
            if (label && child->getPosition().y == level.getPosition().y && child.get() != &level) {
                EXPECT_EQ(label->getStyle().box, Size(150, 26));
                EXPECT_EQ(child->getPosition().x, 185);
                valueSeen = true;
            }
        }
        EXPECT_TRUE(valueSeen);
        const int friendId = stage::find("@J_XUANZHE#1")->getParent()->getTag();
        server().takeRequests();
        game().tap("@J_XUANZHE#1");
        const auto sent = server().takeRequests();
        const auto choice =
            std::ranges::find_if(sent, [](const auto& bytes) { return bytes.at(0) == 0x0B && bytes.at(1) == 0xC6; });
        ASSERT_NE(choice, sent.end());
        // The id goes out as the last four bytes, highest first: a friend with id 12 ends the
        // request with 0000000C.
        EXPECT_EQ(std::vector(choice->end() - 4, choice->end()), hexBytes(strFormat("%08X", friendId)));
    }
    game().until("ui/flagfriedn.png");
    // A hired friend cannot be made captain, so this brings up a message and the room stays as it
    // was.
    operate(kRoomPlace3, "@TEAM_GETCAPTAIN");
    game().until("@TEAM_WFDRDZ");
    picture("team-room");
    // Places 1 to 6: the select buttons carry 0 to 5 and the add buttons 1 to 6, which the first finds first.
    expectTags(stage::find("CTeamHandle"),
               {{{0}, "CCButton"}, {{3}, "CCButton"}, {{5}, "CCButton"}, {{6}, "CCButton"}});
    EXPECT_EQ(stage::find("@KMCJ_KS")->getParent()->getTag(), CTeamHandle::kStartTag);
    const Node* operations = stage::find("@TEAM_KICKOUT")->getParent()->getParent();
    expectTags(operations, {{{0}, "CCButton"}, {{1}, "CCButton"}, {{2}, "CCButton"}, {{3}, "CCButton"}});

    game().tap(Point{480, 610});
    game().tap("@KMCJ_KS");
    mei.play("until ui/waiting.png");
    // The first drag swaps the captain in place 1 with Mei in place 2; the second moves the hired
    // friend from 3 to the empty place 6.
    game().drag(kFormationPlace1, kFormationPlace2);
    game().drag(kFormationPlace3, kFormationPlace6);
    game().wait(2);
    picture("team-formation");
    expectApart(stage::find("CTeamFormation"), {{text("FUBEN_XHTL") + ":", "*"}, {text("Q_NUMBER") + " :", "*/5"}});
    server().takeRequests();
    game().tap("@P_QUEDING");
    // The request lists each place with its member: Mei in 1, the player in 2 and the friend, id
    // 12, in 6.
    EXPECT_THAT(server().takeRequests(),
                Contains(hexBytes(strFormat("0BBD 01 %08X 02 %08X 06 0000000C 00", mei.roleId(), server().player()))));

    game().wait(3);
    picture("team-fight");
    // The loot counters: a caption, its coin or gem, and the count.
    expectApart(stage::find("CControllableFightLayer"), {{text("P_ZDLMHUO"), "ui/jinbi.png"},
                                                         {text("P_ZDLMHUO"), "ui/xianshi.png"},
                                                         {"ui/jinbi.png", "0"},
                                                         {"ui/xianshi.png", "0"}});
    openPrize();
    picture("team-prizes");
    game().tap("@P_QUEDING");
    game().until("1/5");
    mei.play("until ui/spoils.png\nwait 2\ntap 440 295\ntap @P_QUEDING\nuntil 1/5");

    // Each of the two players gets one piece of equipment of their own, and the fight costs the
    // player 10 stamina.
    EXPECT_EQ(server().count("/equipment"), equipment + 1);
    EXPECT_EQ(server().count("/equipment", mei.roleId()), equipment + 1);
    EXPECT_EQ(server().number("/stamina"), stamina - 10);
    expectAgreement();
    game().tap("ui/closeTips1.png");
    game().until("CAreaMap");
    // The hall's data lives only as long as the player is in the dungeon's screens.
    EXPECT_EQ(scene().getEctypeData(), nullptr);
}

TEST_F(Team, ALonePlayerLeadsInventedOnesUntilTheDaysTriesAreUsedUp) {
    enterHall([&] { server().patch(R"({"dungeons": {"entriesUsed": 4}})"); });
    // A drag that begins on a drop scrolls the row and must not count as a tap on it.
    game().drag({330, 207}, {230, 207});
    EXPECT_FALSE(game().sees("CTipsInfoManage"));
    game().tap("talk.png");
    game().until("Follow the lanterns, little one.");
    game().tap(Point{917, 597});

    game().tap("@E_JOIN");
    operate(kRoomPlace2, "@PAY_CHECK");
    game().until("CEntourage");
    game().tap("ui/home.png");
    game().tap("@KMCJ_KS");
    game().tap("@P_QUEDING");
    openPrize();
    game().tap("@P_QUEDING");
    // That was the fifth try of five, so confirming the prize leads back to the map and not to the
    // hall.
    game().until("CAreaMap");
    expectAgreement();

    game().wait(0.5f);
    game().tap(kDungeonOnMap);
    game().until("5/5");
    game().tap("@E_CREATEROOM");
    // With the tries used up no room can be made, but the drops can still be looked at, as the tap
    // below shows.
    game().until("@E_MINGRIZAILAI");
    game().tap(Point{121, 207});
    game().until("CTipsInfoManage");
}

TEST_F(Team, OnlyTheCaptainCommandsAndAnUnconfirmedFormationRunsOut) {
    enterHall();
    game().tap("@E_CREATEROOM");
    BotClient bo(server());
    enterAs(bo);
    // Used again after Bo has been sent out. The room is number 2, the one just created, and the
    // wait makes sure that his arrival has reached the game's screen.
    const auto join = [&] {
        bo.send(BotClient::request(Request::JoinRoom).u16(2));
        bo.receiveAll();
        game().until("Bo");
    };
    join();
    // Bo is an ordinary member here and gets a refusal. The same request, sent again once he has
    // been made captain, puts the player out.
    bo.send(BotClient::request(Request::KickMember).u32(server().player()));
    EXPECT_EQ(bo.receivePrompt(), "Only the captain can do that.");

    operate(kRoomPlace2, "@TEAM_KICKOUT");
    EXPECT_FALSE(game().sees("Bo"));
    bo.receive(Reply::RoomChanged);
    bo.receive(Reply::RoomList);

    join();
    operate(kRoomPlace2, "@TEAM_GETCAPTAIN");
    game().until("@J_EXIT");
    // Only the captain may add members, so the add buttons go with the captaincy.
    EXPECT_FALSE(game().sees("ui/add.png"));
    bo.send(BotClient::request(Request::KickMember).u32(server().player()));
    game().until("@TEAM_KICKOUTHINT");

    game().tap("@E_JOIN#2");
    bo.send(BotClient::request(Request::StartTeam));
    game().until("ui/waiting.png");
    // Bo never confirms the formation. After 20.5 the countdown stands at 0, and within 1 more the
    // player is back in the hall, where the room now shows as fighting.
    game().wait(20.5f);
    EXPECT_TRUE(game().sees("0"));
    picture("team-waiting");
    game().until("@TEAM_FHDT", 1);
    game().until("@TEAM_COMBAT");
    picture("team-hall-busy");

    // Cuts off Bo alone, by his port, which must free the room that was left fighting.
    server().drop(bo.port());
    game().untilGone("@TEAM_COMBAT");
    game().tap("@E_CREATEROOM");
    game().until("@KMCJ_KS");
    game().tap("ui/closeTips1.png");
    // The formation that ran out cost the player no try, and the old message about being put out
    // must not come up again.
    game().until("0/5");
    EXPECT_FALSE(game().sees("@TEAM_KICKOUTHINT"));
}

}  // namespace
}  // namespace tavik
