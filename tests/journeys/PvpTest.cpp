/*
 * Drives the arena, its award lists, the rankings, the mine and the mail by tapping through the
 * town against a sample server. A test starts with open(), which patches the server's state and
 * enters the chosen place, and then compares what is drawn, what the client holds and what the
 * server recorded. Where a request's bytes matter, takeRequests() is called just before the tap to
 * drop earlier traffic, so the next call returns what the tap itself caused. Some tests mute the
 * server or push replies by hand to bring about an order of messages that ordinary play would
 * rarely give.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/User.h"
#include "pvp/AwardList.h"
#include "pvp/BuyFightNumberFrame.h"
#include "pvp/OreData.h"
#include "pvp/OreUI.h"
#include "support/Journey.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

class Pvp : public Journey {
protected:
    static constexpr Point kFirstChallenger{90, 290};
    // Pits lie 106 apart on one row and count from 1: pit(1) is at x 283 and pit(5) at x 707.
    static constexpr Point pit(int number) { return {177 + 106 * number, 468}; }

    void open(TownId place, const std::string& patch = "{}") {
        // The patch runs inside enterTown(), so a test can set funds or counters before it opens
        // the place, without having to refresh the client afterwards.
        enterTown([&] { server().patch(patch); });
        place == TownId::Mine ? openFunction(game(), place, "mining.png") : openFunction(game(), place);
    }

    void look(const std::string& name, float seconds = 0.6f) {
        game().wait(seconds);
        picture("pvp-" + name);
    }

    // An award tab's title stands on one line above the rule beneath it.
    static void expectTitleAboveItsRule(const std::string& title) {
        const auto* label = dynamic_cast<const Label*>(stage::find(title));
        ASSERT_NE(label, nullptr) << title;
        float rule = 0;
        // The list may hold several rules, so the highest top edge is taken. Starting from 0, a
        // list without rules would leave only the weak demand that the title lies at or above y 0.
        for (const Node* line : stage::findAll("ui/line.png", stage::find("CAwardList"))) {
            rule = std::max(rule, line->worldBox().top());
        }
        const Rect drawn = drawnText(*label);
        // Y grows upwards here, so a title that is clear of the rule has its bottom edge at or
        // over the rule's top.
        EXPECT_GE(drawn.bottom(), rule) << title << " is drawn down to y " << drawn.bottom();
        // One and a half times the font size leaves room for one line but not for two: at size 20
        // the limit is 30, while two lines would need about 40.
        EXPECT_LE(drawn.size.height, label->getStyle().size * 1.5f) << title << " takes more than one line";
    }
};

TEST_F(Pvp, AChallengeIsBoughtFoughtAndRewarded) {
    // With no challenges left, one has to be bought before any fight. The 100 gems are exactly the
    // price of four, which the check for 0 gems below relies on.
    open(TownId::Arena, R"({"premium": 100, "arena": {"day": {"challengesLeft": 0}}})");
    scene().setFightSpeed(FightSpeed::Treble);
    // The type tabs carry their type.
    expectTags(stage::find("CArenaManage"),
               {{{1, 1000003}, text("Q_JD")}, {{2, 1000003}, text("W_PUTONG")}, {{3, 1000003}, text("Q_KN")}});
    game().tap("@Q_JD");
    game().tap("ui/addpower.png");
    // Four taps on plus raise the quantity to five, priced at 150. Confirming that leaves the
    // frame open, so one tap on minus brings it to four and the second confirmation goes through.
    for (int more = 0; more < 4; ++more) {
        game().tap("ui/plusGreen.png");
    }
    look("arena-buy");
    expectTags(stage::find("CQuantitySlider"),
               {{{CBuyFightNumberFrame::kMinusTag}, "CCButton"}, {{CBuyFightNumberFrame::kPlusTag}, "CCButton"}});
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("150")) << "five cost more than the player has";
    game().tap("ui/jianhao.png");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees(format("Q_TZCSSY", 4)));
    EXPECT_EQ(player().premium, 0u);

    // The weakest of the invented players, in the first place.
    server().patch(R"({"arena": {"offered": [1, 2, 3, 4, 5, 6], "type": 2}})");
    game().wait(1);
    game().tap("@W_PUTONG");
    game().wait(2);
    game().tap(kFirstChallenger);
    game().until("CFightSummary", 300);
    game().wait(1);
    // The prize boxes must be answered first: the confirm button is tapped only after a box has
    // been opened.
    game().tap(Point{540, 200});
    game().tap("@P_QUEDING");
    game().until("ui/ko.png");
    look("arena", 2);
    EXPECT_TRUE(game().sees("90")) << "five points for the win";
    game().tap(kFirstChallenger);
    EXPECT_TRUE(game().sees("@Q_YJJB"));

    game().tap("ui/weeks.png");
    game().until("Top 10");
    look("awards-weekly", 3);
    expectTitleAboveItsRule(text("Q_ZS") + text("MBPHB_PM") + text("Q_REWARD"));
    expectTags(stage::find("CAwardList"),
               {{{CAwardList::kWeeklyTabTag}, "CCButton"}, {{CAwardList::kDailyTabTag}, "CCButton"}});
    // The bar of the standing's band fills from its checkpoint to the marker.
    const auto& bar = dynamic_cast<const Progress&>(*stage::find("ui/nuqit.png"));
    const Rect barBox = bar.worldBox();
    EXPECT_GT(bar.getPercent(), 0);
    EXPECT_FLOAT_EQ(barBox.left(), stage::find("ui/checkButton1.png")->worldBox().centre().x);
    // The filled part ends at left + width * percent / 100: a bar 200 wide at 25 percent ends 50
    // to the right of its left edge, and the marker's centre must be there to within half a unit.
    EXPECT_NEAR(barBox.left() + barBox.size.width * bar.getPercent() / 100,
                stage::find("ui/yellowlight.png")->worldBox().centre().x, 0.5f);
    // The award's number is read from the tag of the box's parent rather than written down here.
    // It goes out as four hexadecimal digits, so a tag of 11 would give 07DD 000B.
    const int box = stage::find("icon/goods/giftbox1.png")->getParent()->getTag();
    server().takeRequests();
    game().tap("icon/goods/giftbox1.png");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes(strFormat("07DD %04X", box)));
    game().until("@PAY_CHECK");
    game().tap("ui/closeTips1.png");
    game().untilGone("CGiftBag");
    game().tap("@Q_CHALLENGE");
    game().until("First blood");
    look("awards-daily");
    expectTitleAboveItsRule(text("Q_CHALLENGE") + text("P_PRESTIGE") + text("TASK_JD"));
    // Read before the tap, since claiming may change the list and with it the button that this
    // search finds.
    const int claimed = stage::find("@PAY_ACCEPT#1")->getParent()->getTag();
    server().takeRequests();
    game().tap("@PAY_ACCEPT#1");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes(strFormat("07DF %04X", claimed)));
    closeGift();
    EXPECT_EQ(server().json("/arena/day/awardsClaimed"), "[11]");
    expectAgreement();
}

TEST_F(Pvp, AClaimFollowsTheLadderThatItsButtonBelongsTo) {
    open(TownId::Arena);
    game().tap("ui/weeks.png");
    game().until("Top 10");
    // While muted, the server leaves the switch to the daily tab unanswered. The 07DA pushed by
    // hand then arrives with that tab already chosen, and the button it brings must claim with
    // 07E0, not with the 07DF that a daily award sends.
    server().mute();
    game().tap("@Q_CHALLENGE");
    server().mute(false);
    server().push(hexBytes("07DA 00000000 00 0000"));
    game().wait(1);
    server().takeRequests();
    game().tap("@PAY_ACCEPT");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("07E0"));
}

TEST_F(Pvp, TheSecondRefreshCostsGemsAndNoEnergyOffersMore) {
    open(TownId::Arena, R"({"premium": 10, "energy": 0})");
    // Each round taps the same caption twice, with the picture taken in between. The first round
    // is free and the second takes all 10 gems, so a charge in the wrong round or a double one
    // would show in the balance below.
    for (const char* name : {"arena-free-refresh", "arena-refresh"}) {
        game().tap("@J_SHUAXIN");
        look(name);
        game().tap("@J_SHUAXIN");
    }
    EXPECT_EQ(player().premium, 0u);
    game().wait(1);
    // With energy at 0 the tap must lead to the recovery offer instead of a fight.
    game().tap(kFirstChallenger);
    game().until("CRecoverVigor");
    expectAgreement();
}

TEST_F(Pvp, ALeaderIsWorshippedOnceABoard) {
    open(TownId::Rankings, R"({"stamina": 130})");
    look("ranking");
    EXPECT_TRUE(game().sees("1."));
    for (int tab = 0; tab < 4; ++tab) {
        // Each tab's button carries the tab's number, beside its icon.
        const Node* icon = stage::find(strFormat("ui/rank_%d.png", tab));
        ASSERT_NE(icon, nullptr) << tab;
        EXPECT_NE(dynamic_cast<const CCButton*>(icon->getParent()->getChildByTag(tab)), nullptr) << tab;
    }
    // Worship adds 5 stamina, 130 to 135, and counts for the open board alone: board 1 must not
    // show the worshipped caption, while board 0 still shows it on return.
    game().tap("@MBPHB_MB");
    EXPECT_EQ(player().stamina, 135);
    expectTags(stage::find("ui/rank_1.png")->getParent(),
               {{{0}, "CCButton"}, {{1}, "CCButton"}, {{2}, "CCButton"}, {{3}, "CCButton"}});
    game().tap("ui/rank_1.png");
    EXPECT_FALSE(game().sees("@MBPHB_YMB"));
    game().tap("ui/rank_0.png");
    EXPECT_TRUE(game().sees("@MBPHB_YMB"));
    server().takeRequests();
    game().tap("ui/rank_2.png");
    // The whole list is compared, so a second request sent by the same tap would fail as well.
    EXPECT_EQ(server().takeRequests(), std::vector<SampleServer::Bytes>{hexBytes("0781")});
    EXPECT_FALSE(game().sees("@MBPHB_YMB"));
    game().tap("ui/rank_3.png");
    EXPECT_TRUE(game().sees("@MBPHB_ZWKQ"));
    // Four tab changes must leave a single list, so that one tap on the close button is enough to
    // remove the screen.
    EXPECT_EQ(stage::findAll("CRankingList").size(), 1u);
    game().tap("ui/closeTips1.png");
    EXPECT_FALSE(game().sees("CRankingList"));
    expectAgreement();
}

TEST_F(Pvp, AnOreIsMinedAndCollectedAndTheFifthPitBought) {
    open(TownId::Mine, R"({"coins": 0, "premium": 200})");
    game().tap(pit(3));
    EXPECT_TRUE(game().sees(format("KMCJ_XYKM%DJ", 7)));
    // A start button carries its ore's id, and the sweep of a started pit the pit's number.
    int starts = 0;
    for (const Node* caption : stage::findAll("@KMCJ_KS")) {
        // The same caption also turns up outside buttons, so other parents are passed over. The
        // count then makes sure that the loop has checked at least one button.
        if (dynamic_cast<const CCButton*>(caption->getParent())) {
            EXPECT_TRUE(COreData::Get()->findOre(caption->getParent()->getTag())) << caption->getParent()->getTag();
            ++starts;
        }
    }
    EXPECT_GT(starts, 0);
    game().tap("@KMCJ_KS#2");
    look("mine", 20);
    expectTags(stage::find("COreUI"), {{{1}, ""}});
    game().tap(pit(1));
    EXPECT_TRUE(game().sees("@KMCJ_CJZ"));

    game().tap(pit(5));
    look("mine-offer");
    {
        const auto& title = dynamic_cast<const Label&>(*stage::find("@P_TISHI"));
        EXPECT_EQ(title.getStyle().font, kArial);
        EXPECT_EQ(title.getStyle().box, Size{}) << "the title is a free label";
        const Point plate = stage::find("ui/tishikuang.png", stage::find("CFinalPitPanel"))->worldBox().centre();
        EXPECT_NEAR(title.worldBox().centre().x, plate.x, 1) << "the title stands in the middle of its plate";
        EXPECT_NEAR(title.worldBox().centre().y, plate.y, 1);
    }
    game().tap("@SS_KAIQI");
    game().untilGone("CFinalPitPanel");
    // Starting another ore after the purchase proves that pit 5 can be used: the server must list
    // the ore as busy under that number.
    game().tap("@KMCJ_KS#4");
    EXPECT_EQ(server().number("/mine/busy/5/oreId"), 1002);

    // The server's clock is moved by hand, while the game's time passes through the waits: 20
    // seconds for the earlier picture and 41 here make 61, so both sides get at least a minute
    // further.
    server().advanceClock(60);
    look("mine-ready", 41);
    game().tap(pit(1));
    // Exactly one notice of 60 coins, and a balance that rises from 0 to the same 60, show that
    // the tap collected once.
    EXPECT_EQ(stage::findAll(format("J_HUODEGEJINBI", 60)).size(), 1u);
    EXPECT_EQ(player().coins, 60u);
    expectAgreement();
}

TEST_F(Pvp, AStartedPitKeepsItsNumberAndTurnsReadyOnTheStrip) {
    open(TownId::Mine);
    game().tap("@KMCJ_KS#1");
    game().wait(1);
    const Node* sweep = scene().getOreUI()->getChildByTag(1);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(stage::className(*sweep), "Progress");

    game().tap("ui/closeTips1.png");
    awaitTown(game());
    openFunction(game(), TownId::Mine, "mining.png");
    game().until("selecticon*", 90);
    // Searches depth first and returns the first node described as this particle effect, or null
    // when a branch has none. It is a std::function because the lambda calls itself by name.
    const std::function<const Node*(const Node&)> burst = [&](const Node& node) -> const Node* {
        if (node.describe() == "particles/baoxiang.plist") {
            return &node;
        }
        for (const auto& child : node.getChildren()) {
            if (const Node* found = burst(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    const Node* ready = burst(*scene().getOreUI());
    ASSERT_TRUE(ready);
    // The effect must hang on a pit of the strip, not merely somewhere in the mine.
    EXPECT_EQ(stage::className(*ready->getParent()), "CPitUI");
}

TEST_F(Pvp, AnOfferThatComesLateOrIsCutOffLeavesTheMineUsable) {
    open(TownId::Mine);
    game().tap(pit(5));
    // A second offer, of 0xC8 = 200, arrives while the tapped one may already be open; the two
    // must share one panel.
    server().push(hexBytes("09D1 000000C8"));
    game().wait(0.5f);
    EXPECT_EQ(stage::findAll("CFinalPitPanel").size(), 1u);
    // This message closes the panel from the server's side. The tap on pit 1 afterwards shows that
    // nothing is left over the mine to swallow touches.
    server().push(hexBytes("09CB 00000000"));
    game().untilGone("CFinalPitPanel");
    game().settle();
    game().tap(pit(1));
    EXPECT_TRUE(game().sees("@KMCJ_KCJ"));

    game().tap("ui/closeTips1.png");
    // The mine is closed by now, so an offer that arrives this late must not open a panel over the
    // town.
    server().push(hexBytes("09D1 000000C8"));
    game().wait(0.5f);
    EXPECT_FALSE(game().sees("CFinalPitPanel"));
}

TEST_F(Pvp, AMailIsShownAsItIsAndCollectedOnce) {
    // The title consists of printf conversions, so it would come out changed if it were ever used
    // as a format string. Letters 5 to 12 are set as collected already, which fills the list
    // without adding further prizes to claim.
    std::string letters = R"("1": {"title": "%n%s", "body": ")" + std::string(128, 'W') + R"("})";
    for (int number = 5; number <= 12; ++number) {
        letters += strFormat(R"(, "%d": {"title": "Letter %d", "collected": true})", number, number);
    }
    open(TownId::Mail, R"({"mail": {"letters": {)" + letters + "}}}");
    look("messages");
    EXPECT_TRUE(game().sees(format("MESSAGE_2", 12))) << "the second message, whose level has one byte";
    server().takeRequests();
    game().tap("@MESSAGE_MAIL");
    EXPECT_EQ(server().takeRequests().size(), 2u) << "two pages";
    look("mail");
    EXPECT_TRUE(game().sees("%n%s"));

    game().tap("@J_LINGQU#2");
    closeGift();
    // Going to another tab and back checks that the collected state outlasts the switch.
    game().tap("@FRIEND_XX");
    game().tap("@MESSAGE_MAIL");
    EXPECT_EQ(stage::findAll("@PT_NULLITY").size(), 1u);
    EXPECT_THAT(console(), testing::Not(testing::HasSubstr("letter-")));
    expectAgreement();
}

}  // namespace
}  // namespace tavik
