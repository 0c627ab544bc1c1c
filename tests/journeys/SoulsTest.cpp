/*
 * Covers the uses of cards and souls: refining them into tracks, combining souls into a card,
 * resolving cards back into goods and training at the star tree. A test builds a small player on
 * the server with enterWith(), which must finish before the login so that the client loads the
 * prepared state, then taps through one screen and compares its words, the request bytes and the
 * card data. Granted cards get keys in order after the hero's 6000 and the fox's 6001, so the
 * first one granted is 6002, and patches and checks rely on those keys.
 */
#include "cards/ForgeMonster.h"
#include "cards/SoulPack.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "engine/Label.h"
#include "engine/Texture.h"
#include "lineup/CardMapPopup.h"
#include "lineup/NewCardMapData.h"
#include "support/Journey.h"
#include "support/PackWithout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using Item = SampleServer::Item;

// Places in the refinery's lists, cards on the left and souls on the right, and the star tree's
// training star. They are tapped by position, so a change of layout moves them all.
constexpr Point kFirstSpareCard{70, 545};
constexpr Point kSecondSpareCard{180, 545};
constexpr Point kFirstSoul{778, 545};
constexpr Point kTrainingStar{480, 210};

// Starts from a nearly empty player, so that list positions, counts and card keys can be foretold.
// A test that wants the full sample player calls enterTown() instead.
class SoulsJourney : public Journey {
protected:
    // A player of level 16 who has only the hero, the fox and these things.
    void enterWith(const std::vector<int>& cardIds, const std::vector<std::pair<int, int>>& goods,
                   const std::string& patch = "{}") {
        start();
        server().prepareRole();
        server().patch(R"({"level": 16, "tutorialStep": 0, "guideState": 86})");
        for (const int id : cardIds) {
            server().grant(Item::Card, id);
        }
        for (const auto& [id, count] : goods) {
            server().grant(Item::Goods, id, count);
        }
        // The test's own patch comes after the grants, so it can change cards that were only just
        // given, by key, and can override the level set above.
        server().patch(patch);
        logIn();
    }

    // The wait lets the chosen tab fill its page before anything on it is looked for.
    void openHandbook(std::string_view tab) {
        openFunction(game(), TownId::Handbook);
        game().tap(tab);
        game().wait(0.4f);
    }

    // A leftward drag brings in the next page. The wait covers its slide, as the tests tap fixed
    // points right after it.
    void turnPage() {
        game().drag({700, 400}, {400, 400});
        game().wait(0.5f);
    }

    // A refusal has to come from the client alone: the words appear and no request leaves.
    void expectRefusal(Point at, std::string_view words) {
        server().takeRequests();
        game().tap(at);
        game().until(words, 1);
        EXPECT_TRUE(server().takeRequests().empty());
        // Waits the words out, or a second refusal with the same words would be satisfied by the
        // first one's message.
        game().untilGone(words);
    }
};

// Picks are previewed on screen before they are sent, and the server's result must then match the
// preview. Two souls and one card take the track from 0/20 to level 1 with 11/30, so they are
// worth 20 + 11 = 31 points.
TEST_F(SoulsJourney, CardsAndSoulsRefineATrackAndRaiseTheLineup) {
    enterWith({2223, 3222}, {{4222, 2}});
    // Taken before the refining, so the gain of 53 can be checked at the end against the hero's
    // computed life.
    const std::uint32_t lifeBefore = getProByType(6000, Stat::Life);
    awaitTown(game());
    CUser::Get()->setGuideCount(10);
    openFunction(game(), TownId::SoulRefining);
    picture("souls-first-visit");
    {
        // Each track's refine button carries the track, its lines 1988 and 2000 more.
        Node* overview = stage::find("CForgeMonsterLayer");
        expectTags(overview, {{{0}, "CCButton"}, {{1988}, "Soul 0/20"}, {{1989}, ""}, {{2001}, "24 Lv to open"}});
        expectTags(stage::find("ui/uiback.png", overview), {{{11}, "CCButton"}});
    }
    EXPECT_TRUE(game().sees("@GUIDE_EXPLAIN_1") && game().sees("24 Lv to open"));
    EXPECT_EQ(stage::findAll("@J_LIANHUN").size(), 1U);

    game().tap("@J_LIANHUN");
    // With nothing picked there is nothing to confirm, and the fox is not offered as something to
    // spend.
    EXPECT_FALSE(game().sees("@P_QUEDING") || game().sees("Fire Fox"));
    game().tap(kFirstSpareCard);
    game().tap("@P_FANGQ");
    EXPECT_FALSE(game().sees("@GUIDE_EXPLAIN_1"));
    game().tap("@J_LIANHUN");
    EXPECT_TRUE(game().sees("Soul 0/20")) << "giving up forgets the picks";

    // The third tap on the souls and the second on the card find nothing left.
    for (const Point at : {kFirstSoul, kSecondSpareCard, kFirstSoul, kFirstSoul, kSecondSpareCard}) {
        game().tap(at);
    }
    picture("souls-picked");
    EXPECT_TRUE(game().sees("Soul 11/30") && game().sees("LV 1") && game().sees("HP+53") &&
                game().sees("Next level+105"));
    {
        using Refinery = CForgeMonster;
        expectTags(stage::find("CForgeMonster"), {{{Refinery::kBonusTag}, "HP+53"},
                                                  {{Refinery::kNextBonusTag}, "Next level+105"},
                                                  {{Refinery::kPointsTag}, "Soul 11/30"},
                                                  {{Refinery::kLevelTag}, "LV 1"},
                                                  {{Refinery::kBackTag}, "CCButton"},
                                                  {{Refinery::kConfirmTag}, "CCButton"},
                                                  {{Refinery::kBarFrameTag}, "ui/hunCK.png"},
                                                  {{Refinery::kFillMarkerTag}, "ui/hunCX.png"}});
    }
    server().takeRequests();
    game().tap("@P_QUEDING");
    // Two entries can be read here: kind 02 is soul 4222 (107E) with key 4222 and count 2, kind 01
    // is card 2223 (08AF) with key 6002 (1772) and count 1. The two taps that found nothing left
    // have added nothing.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("05DE 03 02 107E 107E 02 01 08AF 1772 01 00"));
    game().until("@J_SHENGJCG", 5);
    EXPECT_TRUE(game().sees("Soul 11/30"));
    game().tap("ui/closeTips1.png");
    EXPECT_EQ(getProByType(6000, Stat::Life), lifeBefore + 53);
    expectAgreement();
}

// Souls held in two stacks are spent from the first stack, whichever of them was tapped: the reply takes the units
// from there.
TEST_F(SoulsJourney, SoulsOfTwoStacksAreSpentFromTheFirst) {
    enterWith({}, {{4222, 2}});
    // The two stacks exist only in the client's pack: the second is a copy with one unit and the
    // next key, while the server still holds just the first.
    ARTICLEDATA* first = getSoulDataById(4222);
    ASSERT_NE(first, nullptr);
    ARTICLEDATA second = *first;
    second.count = 1;
    inputDataToSoulPackage(second, first->key + 1);
    openFunction(game(), TownId::SoulRefining);
    game().tap("@J_LIANHUN");
    Node* picker = stage::find("CForgeGoodsList");
    ASSERT_NE(picker, nullptr);
    // The highest key is listed first. Each button's number is the goods id.
    const Node* cell = stage::find("Star Deer", picker)->getParent();
    expectTags(cell, {{{100}, "CCButton", {.idx = 4222}},
                      {{101}, "CCButton", {.idx = 4222}},
                      {{100, 99}, ""},
                      {{100, 130}, "ui/hunpo.png"},
                      {{100, 110}, "ui/numBg.png"},
                      {{100, 120}, "1"},
                      {{101, 120}, "2"},
                      {{20}, ""}});
    game().tap(kFirstSoul);
    // The cell is looked up again, so the check holds whether or not the tap has rebuilt the row.
    cell = stage::find("Star Deer", picker)->getParent();
    expectTags(cell, {{{100, 120}, "0"}, {{100, 130}, "ui/hunpo.png"}, {{100, 99}, ""}});
    server().takeRequests();
    game().tap("@P_QUEDING");
    // The tap was on the second stack and its shown count fell from 1 to 0, yet the request names
    // the first stack's key, with a count of 1.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes(strFormat("05DE 03 02 107E %04X 01 00", first->key)));
}

TEST_F(SoulsJourney, EachTrackReplyRewritesTheSameLabels) {
    enterWith({2223}, {});
    openFunction(game(), TownId::SoulRefining);
    EXPECT_TRUE(game().sees("24 Lv to open"));
    // A reply with new opening levels for the two closed tracks: 001E is 30 and 0028 is 40. It is
    // pushed unasked while the overview, already filled once, is open.
    server().push(hexBytes("05DD 0002 0005 0001 01  0001 0000 001E 00  0001 0000 0028 00"));
    game().wait(0.5f);
    EXPECT_FALSE(game().sees("24 Lv to open") || game().sees("Soul 0/20"));
    // Two labels, not three or four: the old words were replaced and no new labels laid over them.
    // The single Soul label below shows the same for the open track.
    EXPECT_EQ(stage::findAll("* Lv to open").size(), 2U);
    EXPECT_TRUE(game().sees("30 Lv to open") && game().sees("40 Lv to open"));
    EXPECT_EQ(stage::findAll("Soul *").size(), 1U);
}

TEST_F(SoulsJourney, ATrackStopsAtThePlayersLevel) {
    // The track starts at 15 and the player is at 16, so one soul is enough to reach the limit.
    enterWith({2224, 2224}, {{4222, 5}}, R"({"refining": {"tracks": [{"level": 15, "points": 169}, {}, {}]}})");
    openFunction(game(), TownId::SoulRefining);
    game().tap("@J_LIANHUN");
    game().tap(kFirstSoul);
    // Once the picks reach the limit, souls and cards are both refused. Only the first soul is
    // spent, which leaves 5 - 1 = 4 on the server.
    expectRefusal(kFirstSoul, "@J_DDAOZDDJ");
    expectRefusal(kFirstSpareCard, "@J_DDAOZDDJ");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("Lv 16"));
    EXPECT_EQ(server().number("/souls/4222/count"), 4);
    game().tap("ui/closeTips1.png");
    expectAgreement();
}

TEST_F(SoulsJourney, AVeteranBrowsesWithoutPickingByAccident) {
    enterTown();
    openFunction(game(), TownId::SoulRefining);
    picture("souls-overview");
    game().tap("@J_LIANHUN");
    // The drag starts on a card and scrolls the column. If it counted as a tap the card would be
    // picked and the confirm button would appear, which is checked below.
    game().drag({70, 95}, {70, 400});
    game().wait(1);
    picture("souls-refinery");
    EXPECT_FALSE(game().sees("@P_QUEDING"));
    game().tap("@P_FANGQ");
    game().tap("ui/closeTips1.png");

    openHandbook("@P_PZ_JN");
    picture("handbook-pages");
    {
        // A tab's button has the tab's number as its tag and its id.
        int tab = 0;
        for (const char* caption : {"@P_PZ_PT", "@P_PZ_YX", "@P_PZ_JN", "@P_PZ_CQ", "@P_PZ_FJ"}) {
            const Node* button = buttonAround(stage::find(caption));
            expectMarks({{caption, button, {.id = tab}}});
            EXPECT_EQ(button ? button->getTag() : -1, tab) << caption;
            ++tab;
        }
    }
    EXPECT_TRUE(game().sees("1/2"));
    turnPage();
    EXPECT_TRUE(game().sees("2/2") && game().sees("Peacock"));
    // The drag that turned the page also began over the cards and must not have opened one.
    EXPECT_FALSE(game().sees("CCardMapPopup"));
    game().tap("@P_PZ_FJ");
    game().wait(0.4f);
    turnPage();
    picture("handbook-resolve");
    game().tap("ui/home.png");
    // Leaving the handbook gives up its data, so a stale list cannot be used by a later screen.
    EXPECT_EQ(scene().getNewCardMapData(), nullptr);

    // The popup can also be opened straight from the scene, with no handbook behind it. In that
    // form it has no button for combining.
    scene().replaceMapPopup(1224);
    game().wait(0.1f);
    picture("handbook-offered-card");
    EXPECT_FALSE(game().sees("@LK_HECHENG"));
    game().tap("ui/closeTips1.png");
    expectAgreement();
}

TEST_F(SoulsJourney, ACombinedCardTakesAnEmptyPlaceAndLightsItsFate) {
    // Forty souls pay for two cards at 20 each, so the popup goes from 40/20 to 20/20 and then
    // 0/20.
    enterWith({}, {{3222, 40}});
    const std::uint32_t powerBefore = player().totalPower;
    openHandbook("@P_PZ_CQ");
    picture("handbook-hidden");
    EXPECT_TRUE(game().sees("????"));
    game().tap("@P_PZ_YX");
    game().wait(0.4f);
    game().tap(stage::touchPoint(*game().until("icon/card/3222.png")));
    picture("handbook-card");
    {
        // The talent's captions start clear of its icon's frame.
        Node* popup = stage::find("CCardMapPopup");
        const Node* frame = stage::find("ui/propsBg*", popup);
        for (const char* caption : {"@CARDMAP_TFJN", "@CARDMAP_JNLX"}) {
            const auto& label = dynamic_cast<const Label&>(*stage::find(caption, popup));
            // Measured from the drawn words and not from the label's box, which may be wider than
            // its text. A gap of at least 4 must remain.
            EXPECT_GE(drawnText(label).left(), frame->worldBox().right() + 4) << caption;
        }
        // Each fate's bonus starts its own line, its caption one space from what it names.
        const auto* fates = dynamic_cast<const Label*>(stage::find("Pond Friends*", popup));
        ASSERT_NE(fates, nullptr);
        EXPECT_EQ(fates->getString(),
                  "Pond Friends: With: Frog, Turtle\nGain: Health +10%\n"
                  "Slow and Sure: With: Turtle, Ox\nGain: Defence +15%\n");
    }
    // Each round combines once and then expects the souls that are left. The 0.7 seconds stop in
    // the middle of the animation for its picture, and the next wait runs to its end.
    for (const char* left : {"20/20", "0/20"}) {
        game().tap("@LK_HECHENG");
        game().wait(0.7f);
        picture("handbook-combining");
        game().until("@P_QUEDING");
        game().wait(0.2f);
        picture("handbook-combined");
        game().tap("@P_QUEDING");
        EXPECT_NE(stage::find(left, game().until("CCardMapPopup")), nullptr);
    }
    picture("handbook-card-spent");
    server().takeRequests();
    // Tapped by position because the button is now grey. With 0 of 20 souls it must not send
    // anything.
    game().tap({685, 115});
    EXPECT_TRUE(server().takeRequests().empty()) << "the grey button";
    game().tap("ui/closeTips1.png");
    // The handbook behind the popup must have followed the spending too, and not still show the
    // first count.
    EXPECT_FALSE(game().sees("40/20"));
    game().tap("ui/home.png");

    openFunction(game(), TownId::Lineup);
    game().tap("ui/lyq1.png");
    game().tap({257, 114});
    game().tap(stage::touchPoint(*stage::find("icon/card/3222.png", game().until("CBackShow"))));
    game().tap("@P_QUEDING");
    game().tap("ui/home.png");
    // Placing the card completes two fates of the hero, and the total power must rise with them.
    EXPECT_EQ(activateAllot(6000), "1013,1014");
    EXPECT_GT(player().totalPower, powerBefore);
    expectAgreement();
}

TEST_F(SoulsJourney, AFullPackRefusesToCombine) {
    // The hero and the fox take two places, so kPackSize - 2 more cards fill the pack exactly.
    enterWith(std::vector<int>(kPackSize - 2, 1211), {{1211, 10}});
    openFunction(game(), TownId::Handbook);
    const Node* picture = game().until("icon/card/1211.png");
    // The entry's caption has its index as tag, and its picture that index + 1000.
    const auto index = static_cast<std::size_t>(picture->getTag() - 1000);
    const HANDBOOK& entry = scene().getNewCardMapData()->getCardMapAllData().at(index);
    EXPECT_EQ(entry.cardId, 1211);
    const auto* caption = picture->getParent()->getChildByTag<Label>(static_cast<int>(index));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), entry.countText());
    game().tap(stage::touchPoint(*picture));
    const Node* popup = game().until("CCardMapPopup");
    const Node* background = popup->getChildByTag(CCardMapPopup::kBackgroundTag);
    ASSERT_NE(background, nullptr);
    EXPECT_NE(dynamic_cast<const CCButton*>(background->getChildByTag(CCardMapPopup::kCloseTag)), nullptr);
    EXPECT_NE(dynamic_cast<const CCButton*>(background->getChildByTag(CCardMapPopup::kCombineTag)), nullptr);
    // The count's box and the label inside it carry the same tag, so the label is reached in two
    // steps.
    const Node* countBox = background->getChildByTag(CCardMapPopup::kCountTag);
    ASSERT_NE(countBox, nullptr);
    EXPECT_EQ(countBox->getChildByTag<Label>(CCardMapPopup::kCountTag)->getString(), entry.countText());
    expectRefusal({685, 115}, "@CARD_PACKAGEFULL");
}

// Without its background picture the card popup is only its shade: nothing of it floats on the handbook.
TEST_F(SoulsJourney, ACardPopupWithoutItsBackgroundShowsNothingOfIt) {
    enterWith({}, {{1211, 10}});
    openFunction(game(), TownId::Handbook);
    const Node* picture = game().until("icon/card/1211.png");
    // The handbook is opened first, with its pictures whole, and only then does the file vanish. A
    // texture already loaded would still be served from memory, so it is dropped as well, and
    // expectMissing announces the failed load as intended.
    const PackWithout pack{"ui/uiback.png"};
    pack.use();
    textures::drop("ui/uiback.png");
    expectMissing("ui/uiback.png");
    game().tap(stage::touchPoint(*picture));
    const Node* popup = game().until("CCardMapPopup");
    game().wait(0.5f);
    EXPECT_EQ(popup->getChildByTag(CCardMapPopup::kBackgroundTag), nullptr);
    EXPECT_EQ(stage::find("ui/closeTips1.png", const_cast<Node*>(popup)), nullptr);
}

TEST_F(SoulsJourney, ResolvingTheLastCardOfAPageTurnsBack) {
    // The keys follow the order of the list: 1211 is 6002, the three 2222 are 6003 to 6005, 1222
    // is 6006, 3222 is 6007 and 4233 is 6008. So the swan has level 15, and one 2222 helps 1222.
    enterWith({1211, 2222, 2222, 2222, 1222, 3222, 4233}, {},
              R"({"cards": {"6008": {"level": 15}, "6003": {"helperOf": 6006}}})");
    openHandbook("@P_PZ_FJ");
    // Seven cards were granted. Without the common one and the helper five can be resolved, of
    // which the first page shows four.
    EXPECT_EQ(stage::findAll("CCardShow").size(), 4U) << "neither a common card, a helper nor the line-up";
    const auto resolve = [this](Point button) {
        game().tap(button);
        game().until("@P_PZ_HD");
        game().wait(0.5f);
    };
    // The second page holds the swan alone, so resolving it empties that page.
    turnPage();
    resolve({343, 340});
    picture("handbook-resolved");
    Node* gains = stage::find("CCardSeparatePopup");
    ASSERT_NE(gains, nullptr);
    EXPECT_TRUE(stage::find("Swan", gains) && stage::find("Mooncake", gains)) << "the swan's soul and a mooncake";
    const auto shades = stage::findAll("ColourLayer", gains);
    ASSERT_EQ(shades.size(), 1U) << "the goods dim the list they were taken from";
    EXPECT_EQ(shades.front()->worldBox(), Rect({}, kWindowSize));
    game().tap("@P_QUEDING");
    EXPECT_EQ(server().number("/souls/4233/count"), 15);
    // The four of the first page are in view again, with no further page turn by the test.
    EXPECT_EQ(stage::findAll("CCardShow").size(), 4U);

    resolve({343, 65});
    picture("handbook-resolved-second");
    gains = stage::find("CCardSeparatePopup");
    ASSERT_NE(gains, nullptr);
    EXPECT_NE(stage::find("ui/hunpo.png", gains), nullptr) << "a soul reads as a soul, not as its card";
    game().tap("@P_QUEDING");
    // Card 6006 is gone, so its helper has to be set free. Otherwise 6003 would stay bound to a
    // card that no longer exists.
    EXPECT_EQ(getCardDataFromPackage(6003)->status, CardStatus::Idle) << "the helper of a resolved card";
    expectAgreement();
}

// A training costs 1000 coins and 3 stars. From 2500 coins and 8 stars the first leaves 1500 and
// 5, the second 500 and 2, and a third is refused.
TEST_F(SoulsJourney, TheStarTreeTakesItsCoinsOnceForEachTraining) {
    enterWith({}, {}, R"({"coins": 2500, "starTree": {"earned": 8}})");
    const std::uint32_t attackBefore = getCardDataFromPackage(6000)->attack;
    openFunction(game(), TownId::Pavilion, "practice.png");
    picture("star-tree");
    game().tap(kTrainingStar);
    game().wait(0.3f);
    picture("star-tree-training");
    EXPECT_TRUE(game().sees("Trained: ATK+12") && game().sees("5/8") && game().sees("1500"));
    game().wait(1.2f);
    game().tap(kTrainingStar);
    game().wait(3);
    expectRefusal(kTrainingStar, "@TOWER_17");

    // A further training reply that no tap asked for, naming the hero (1770 is 6000), 2 stars left
    // of 8 and the price of 1000 (03E8). Its gain is shown, but the coins must stay at 500, since
    // they are taken when the training is asked for and not again by the reply.
    server().push(hexBytes("0467 177A 1770 00 00000002 00000008 000000FA 00000003 000003E8 00000002"));
    game().until("+25", 5);
    EXPECT_EQ(player().coins, 500U);
    game().tap("ui/home.png");
    // The attack has risen by the 12 of the first training and by nothing more, so the pushed
    // reply has not added to it.
    EXPECT_EQ(getCardDataFromPackage(6000)->attack, attackBefore + 12);
    expectAgreement();
}

// Without its background the star tree shows only the way home, which still leads there.
TEST_F(SoulsJourney, TheStarTreeWithoutItsBackgroundShowsOnlyTheWayHome) {
    enterWith({}, {});
    // The background is removed before the tree is opened for the first time here, so the screen
    // is built without it from the start.
    const PackWithout pack{"scene/204.jpg"};
    pack.use();
    textures::drop("scene/204.jpg");
    expectMissing("scene/204.jpg");
    openFunction(game(), TownId::Pavilion, "practice.png");
    const Node* tree = game().until("CRoleImprove");
    game().wait(1);
    EXPECT_FALSE(game().sees("@TREE_STARS_NUM"));
    // Counting the buttons inside the tree shows that no training star or other control was left
    // on the bare screen.
    EXPECT_EQ(stage::findAll("CCButton", const_cast<Node*>(tree)).size(), 1U) << "the home button alone";
    game().tap("ui/home.png");
    game().untilGone("CRoleImprove");
}

}  // namespace
}  // namespace tavik
