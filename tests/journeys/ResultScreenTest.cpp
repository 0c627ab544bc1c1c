
/*
 * Checks the screen that closes a battle, reached in three ways: by fighting a stage to its end,
 * by pushing a handwritten 070D result through show(), and by handing a DungeonResult straight to
 * the summary. arrive() comes first in each test, because the screen is opened from within the
 * town. won() builds the bytes of a result with gains, and the tests vary its type, items and won
 * byte. show() also empties the request log, so that wasSent() judges only what the screen's
 * buttons send.
 */
#include "battle/FightSummary.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/TowerData.h"
#include "data/User.h"
#include "engine/Texture.h"
#include "net/Request.h"
#include "support/Journey.h"
#include "support/PackWithout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"

namespace tavik {
namespace {

class ResultScreen : public Journey {
protected:
    void arrive(const std::function<void()>& setUp = {}) {
        enterTown(setUp);
        awaitTown(game());
    }

    void fightStage(int stageId) {
        // The mode is set before the request goes out, so that it already holds when the server's
        // answer starts the fight.
        scene().setFightModele(FightMode::Automatic);
        request(Request::StageFight).u32(stageId).sendAndWait();
        game().until("CFightSummary", 200);
    }

    // The result of a won fight from its items on: 500 coins, 30 experience, 40%, 3 stars.
    static std::string won(const std::string& type, const std::string& items, const std::string& wonByte = "01") {
        // Numbers are hexadecimal: 000001F4 is 500, 0000001E is 30 and 28 is 40. The item list
        // follows the stars directly and must bring its own closing 00, so passing just "00" means
        // no items.
        return "070D" + type + "0000000C " + wonByte +
               " 000001F4 0000001E 00 00 0028 0050 00000000 00000000 00 0000 28 00000000 03" + items;
    }

    // Opens the screen as the end of the battle does.
    void show(const std::string& result) {
        server().push(hexBytes(result));
        game().settle();
        // Some results may open the summary by themselves. Only when none is seen is one made,
        // from the won flag that the pushed result has left in CBattleGainData, so settle() has to
        // come before this check.
        if (!game().sees("CFightSummary")) {
            scene().replaceFightSummary(CBattleGainData::Get()->won);
        }
        game().wait(1);
        server().takeRequests();
    }

    // Taking the requests empties the log, so a later call judges only newer traffic. The count
    // must be exactly one: a request sent twice fails too.
    bool wasSent(const char* bytes) { return std::ranges::count(server().takeRequests(), hexBytes(bytes)) == 1; }
};

TEST_F(ResultScreen, AWonStageTurnsItsCardsAndPaysWhatItShows) {
    arrive([&] { server().patch(R"({"exp": 17590})"); });
    // Read after arrival, so that the difference checked at the end comes from the fight alone.
    const auto coins = server().number("/coins");
    fightStage(100002);
    // The confirm button is held back while the cards are still turning, hence the check that it
    // is absent before the wait for it.
    EXPECT_FALSE(game().sees("@P_QUEDING"));
    game().until("@P_QUEDING");
    picture("result-stage");
    EXPECT_TRUE(game().sees("Sword"));
    // One card shows the Sword and the other three the empty caption, which accounts for the four
    // card backs counted next.
    EXPECT_EQ(stage::findAll("@P_KONG").size(), 3u);
    ASSERT_EQ(stage::findAll("ui/jieshufanpai.png").size(), 4u);
    for (Node* card : stage::findAll("ui/jieshufanpai.png")) {
        tavik::expectTags(card, {{{1}, ""}});
    }
    EXPECT_EQ(stage::findAll("tollgate/star2.png").size(), 3u);
    EXPECT_EQ(player().level, 41);
    EXPECT_EQ(server().number("/coins"), coins + 220 + 41'000);
    expectAgreement();
}

TEST_F(ResultScreen, ALostStagePaysNothing) {
    arrive([&] {
        // A single level 1 card in the second place makes a team too weak for the stage, so the
        // defeat comes from a real fight.
        server().patch(R"({"places": [{}, {"card": 6000}, {}, {}, {}, {}], "cards": {"6000": {"level": 1}}})");
    });
    const auto coins = server().number("/coins");
    fightStage(200303);
    game().wait(1);
    picture("result-lost");
    EXPECT_TRUE(game().sees("ui/lose.png"));
    EXPECT_TRUE(game().sees("@P_QUEDING"));
    EXPECT_EQ(server().number("/coins"), coins);
    expectAgreement();
}

TEST_F(ResultScreen, ThePrizeIsInWhicheverBoxIsTappedFirst) {
    arrive();
    // The first item is an amount of coins, 00000320 or 800, which is the number expected in the
    // text below. The two after it go to the boxes that were not chosen.
    show(won("02",
             "04 00FF 'Coins'20 02 'coin.png'12 00000320  01 00FF 07D2 00000000 00000001"
             "01 00FF 1F41 00000000 00000001  00"));
    picture("result-arena-boxes");
    EXPECT_TRUE(game().sees("+12"));
    ASSERT_EQ(stage::findAll("ui/everygoods1.png").size(), 3u);
    // The button over a box has the box's place as its id.
    int place = 0;
    for (Node* box : stage::findAll("ui/everygoods1.png")) {
        tavik::expectTags(box, {{{1}, ""}});
        expectMarks({{"the button over box " + std::to_string(place),
                      buttonAt(box->getParent(), box->getPosition()),
                      {.id = place}}});
        ++place;
    }
    // The box at x 844 is tapped first and the one at x 540 second. The coins must appear at 844,
    // so the second tap neither moves the prize nor wins another.
    game().tap(Point{844, 200});
    game().tap(Point{540, 200});
    game().until("@P_QUEDING");
    picture("result-arena");
    EXPECT_TRUE(game().sees("You found 800 coins"));
    EXPECT_NEAR(stage::find("icon/goods/coin.png")->worldBox().centre().x, 844, 1);
}

// Without the pictures of the cards' and the boxes' backs they still turn, and the way out still comes.
TEST_F(ResultScreen, WithoutTheirBacksTheCardsAndBoxesStillTurnAndLeadOut) {
    arrive();
    const PackWithout pack{"ui/jieshufanpai.png", "ui/everygoods1.png"};
    pack.use();
    expectMissing("ui/jieshufanpai.png");
    expectMissing("ui/everygoods1.png");
    const std::string cake = "01 00FF 07D2 00000000 00000001";
    show(won("04", cake + "00"));
    game().until("@P_QUEDING");
    EXPECT_TRUE(game().sees("Mooncake"));

    // show() makes a new summary only when none is seen, so the first one has to be gone before
    // the second result is pushed.
    scene().clearScreens();
    game().step();
    show(won("02", cake + "00"));
    game().tap(Point{540, 200});
    game().until("@P_QUEDING");
    EXPECT_TRUE(game().sees("Mooncake"));
}

TEST_F(ResultScreen, APlunderShowsItsChipOrOffersAnotherTry) {
    arrive();
    const std::string cake = "01 00FF 07D2 00000000 00000001 00";
    show(won("05", cake + "00"));
    // Asking for another try before a box is opened just brings up the text LD_FANPAI; the boxes
    // stay, and the tap that follows still opens one.
    game().tap("@LD_LOOTAGAIN");
    EXPECT_TRUE(game().sees("@LD_FANPAI"));
    game().tap(Point{692, 200});
    game().until("@P_QUEDING");
    picture("result-plunder-missed");

    scene().clearScreens();
    game().step();
    // After the item list and its closing 00 comes the loot flag, here 01, and then the seized
    // chip in the same form as an item. The result above ends with flag 00 and has no chip.
    show(won("05", "01 00FF 1393 00000000 00000001 00  01 01 00FF 1393 00000000 00000001"));
    game().tap(Point{540, 200});
    game().until("@P_QUEDING");
    picture("result-plunder");
    EXPECT_TRUE(game().sees("No. 1    Dragon"));

    // Only a loot flag of 1 is a seized chip: another one names nothing and offers no second try.
    scene().clearScreens();
    game().step();
    show(won("05", "01 00FF 1393 00000000 00000001 00  02 01 00FF 1393 00000000 00000001"));
    game().tap(Point{540, 200});
    game().until("@P_QUEDING");
    EXPECT_TRUE(game().sees("@LD_LOOTGET"));
    EXPECT_FALSE(game().sees("No. 1    Dragon"));
    EXPECT_FALSE(game().sees("@LD_LOOTAGAIN"));
}

TEST_F(ResultScreen, AWonByteOtherThanOneBringsTheGainsUnderTheDefeatTitle) {
    arrive();
    // The gains are sent in full although the byte is 02, so the title and the coins can be
    // checked apart: 02 does not count as a win, yet the 500 coins are still shown.
    show(won("04", "00", "02"));
    EXPECT_TRUE(game().sees("ui/lose.png"));
    EXPECT_FALSE(game().sees("ui/victory.png"));
    EXPECT_TRUE(game().sees("500")) << "the coins gained";
}

TEST_F(ResultScreen, TheTowerGoesOnAfterAWinAndBackAfterADefeat) {
    arrive();
    // No opponent was picked in this test, so the choice is set by hand before the result is
    // shown.
    CTowerData::Get()->challengedOpponent = 2;
    show(won("06", "00"));
    picture("result-tower");
    EXPECT_TRUE(game().sees("You win * x 6*"));
    for (const char* line :
         {"@TOWER_18", "on floor *", "You win * x 6*", "Floors to the next award: *", "Your best floor: *"}) {
        const auto* words = dynamic_cast<const Label*>(stage::find(line));
        // A line that is missing and one that is not a Label both give null here, so this one
        // check covers both.
        ASSERT_TRUE(words) << line;
        EXPECT_EQ(words->getStyle().font, kArial) << line;
    }
    game().tap("@P_QUEDING");
    EXPECT_TRUE(wasSent("0AF2"));

    // A defeat ends right after the won byte 00, with no gains behind it. Its confirm button must
    // send 0AF0, where the win above sent 0AF2.
    show("070D 06 00000000 00");
    picture("result-tower-lost");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(wasSent("0AF0"));
    EXPECT_FALSE(CTowerData::Get()->climbed);
}

TEST_F(ResultScreen, ATeamDungeonAlwaysHasAWayOut) {
    arrive();
    const auto showDungeon = [&](const DungeonResult& result) {
        CBattleGainData::Get()->fightType = FightType::Opening;  // an empty screen
        // The summary is replaced first and fetched afterwards, so that ectype() fills the new
        // screen and not the one from an earlier call.
        scene().replaceFightSummary(result.won);
        scene().getFightSummary()->ectype(result);
        game().wait(0.5f);
    };
    DungeonResult result{.won = true,
                         .prizes = {{1, "Pebble", "icon/goods/2002.png", 2, "Mooncake"},
                                    {2, "Willow", "icon/equip/1101.png", 3, "Sword", true},
                                    {player().userId, "Tester", "icon/card/1244.png", 4, "Dragon"}}};
    showDungeon(result);
    const Node* summary = game().until("CFightSummary");
    // Each list of tags is a path down from the summary: {1, 3} is child 3 of the box of user 1.
    // The outer tag is the member's user id, under which lie the picture at 1, the prize at 2 and
    // the member's name at 3.
    tavik::expectTags(summary, {{{1}, "ui/everygoods1.png"},
                                {{1, 1}, "ui/everygoods3.png"},
                                {{1, 2}, "Mooncake"},
                                {{1, 3}, "Pebble"},
                                {{2, 3}, "Willow"},
                                {{static_cast<int>(player().userId), 1}, "ui/everygoods2.png"},
                                {{static_cast<int>(player().userId), 3}, "Tester"}});
    // The button over a member's box has the member's user id as its id.
    for (const DungeonResult::Prize& prize : result.prizes) {
        const Node* box = summary->getChildByTag(static_cast<int>(prize.userId));
        ASSERT_NE(box, nullptr);
        expectMarks({{"the button over the box of " + prize.memberName,
                      buttonAt(summary, box->getPosition()),
                      {.id = static_cast<int>(prize.userId)}}});
    }
    game().tap(Point{328, 295});
    game().until("@P_QUEDING");
    picture("result-team");
    // The player's own prize, the Dragon, turns up at the box that was tapped, at x 328.
    EXPECT_NEAR(stage::find("icon/card/1244.png")->worldBox().centre().x, 328, 1);

    // The player's own prize is the last entry, so dropping it leaves only the two other members'
    // boxes. A tap on one must still bring the confirm button.
    result.prizes.pop_back();
    showDungeon(result);
    game().tap(Point{407, 295});
    game().until("@P_QUEDING");

    // With no prizes there is no box to tap, so the way out must be there without one: the confirm
    // button after a win and the back button after a defeat.
    showDungeon({.won = true});
    EXPECT_TRUE(game().sees("@P_QUEDING"));
    showDungeon({.won = false});
    picture("result-team-lost");
    EXPECT_TRUE(game().sees("@J_BACK"));
}

}  // namespace
}  // namespace tavik
