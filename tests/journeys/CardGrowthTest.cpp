/*
 * Takes cards, a weapon and a skill through their growth: feeding, advancing with a twin,
 * promotion and the rise of an innate skill. openFox prepares a card of known level and stage on
 * the server before the town is entered, then opens its growth tab; the tests tap their way on and
 * compare the client's card with the server's. Several taps go to fixed points, so a moved layout
 * breaks them. One test stands apart and reads the goods' pictures from the built pack instead of
 * playing.
 */
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "cards/GrowthUi.h"
#include "cards/TipsForSkillUp.h"
#include "cards/TrainLayer.h"
#include "cards/UpgradeLayer.h"
#include "core/SceneProcedures.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using Item = SampleServer::Item;

constexpr int kGreenFox = 1222;
constexpr int kBlueFox = 1223;
// Places in the grid of goods on the feeding screen, whose slots lie 110 apart both ways, three to
// a row. The first is slot 0, the second slot 2 and the last slot 8, two rows further down.
constexpr Point kSmallestPill{510, 495};
constexpr Point kThirdPill{730, 495};
constexpr Point kLargestPill{730, 275};
// The first entry of the picker from which materials are chosen; the next ones follow 103 to the
// right.
constexpr Point kFirstPick{219, 489};

class CardGrowth : public Journey {
protected:
    // The line-up's growth tab, on a green fox that has a twin in the backpack.
    void openFox(int level, int stage, const std::function<void()>& setUp = {}) {
        enterTown([&] {
            // The card at place 2 keeps its key and is turned into the fox, so it is already in
            // the line-up.
            m_key = static_cast<int>(server().number("/places/2/card"));
            const auto makeFox = [&](int key, int foxLevel) {
                server().patch(strFormat(R"({"cards": {"%d": {"id": %d, "level": %d, "stage": %d}}})", key, kGreenFox,
                                         foxLevel, stage));
            };
            makeFox(m_key, level);
            // The twin has the same id and stage, and a level of 3 whatever level the first fox
            // gets.
            makeFox(server().grant(Item::Card, kGreenFox), 3);
            // Comes last, so a test's own changes win over the ones above.
            if (setUp) {
                setUp();
            }
        });
        openFunction(game(), TownId::Lineup);
        // The places are 104 apart, so this is place 2, where the fox stands.
        game().tap(Point{75 + 104 * 2, 72});
        game().wait(0.6F);
        game().tap("@J_QIANHUA_");
    }

    // Looked up by key at each call and not checked for null, so openFox must have run. A
    // promotion changes the card's id but not its key, so this still finds the same card
    // afterwards.
    CARDDATA& fox() const { return *getCardDataFromPackage(m_key); }

    void expectFoxAgrees() {
        EXPECT_EQ(fox().exp, server().number(strFormat("/cards/%d/exp", m_key)));
        expectAgreement();
    }

    // Hands the client a message nobody asked for and lets it be dealt with before the test looks.
    void receive(std::string_view message) {
        server().push(hexBytes(message));
        game().settle();
    }

    int m_key = 0;
};

TEST_F(CardGrowth, ACardIsFedToItsCapAndAdvancedWithATwin) {
    openFox(27, 0);
    game().tap("@J_SHENGJI");
    // The first tap opened the feeding screen. This one is made with nothing chosen and must only
    // bring the request to choose something.
    game().tap("@J_SHENGJI");
    game().until("@J_QIANGXUANZCL");
    {
        // The screen tells its two buttons apart by their tags, and a slot's goods by its tag less 2000.
        using Screen = CUpgradeLayer;
        const Node* screen = stage::find("CUpgradeLayer");
        expectTags(screen, {{{Screen::kCloseTag}, "CCButton"},
                            {{Screen::kLevelUpTag}, "CCButton"},
                            {{Screen::kLevelCaptionTag}, text("J_DENGJI")},
                            {{Screen::kSlotTag, Screen::kSlotFrameTag}, ""},
                            {{Screen::kSlotTag, Screen::kSlotIconTag}, "icon/goods/2000.png"},
                            {{Screen::kSlotTag, Screen::kSlotCountBackTag}, "ui/numBg.png"},
                            {{Screen::kSlotTag, Screen::kSlotCountTag}, "50"},
                            {{Screen::kSlotTag + 8, Screen::kSlotIconTag}, ""}});
    }
    // The last pill is one too many: four taps fill the card up to its cap and the fifth brings
    // the message about it. The request below therefore has goods 2000 (07D0) twice and not three
    // times, with one each of 2002 and 2008.
    for (const Point pill : {kSmallestPill, kThirdPill, kSmallestPill, kLargestPill, kSmallestPill}) {
        game().tap(pill);
    }
    game().until("@DJ_YDSX");
    game().wait(3);
    picture("growth-level-preview");
    {
        // The cost's caption, its coin and its amount stand a space apart.
        Node* screen = stage::find("CUpgradeLayer");
        const Rect caption = drawnText(dynamic_cast<const Label&>(*stage::find("@J_XIAOHAO", screen)));
        const Rect coin = stage::find("ui/jinbi.png", screen)->worldBox();
        const Rect amount = drawnText(dynamic_cast<const Label&>(*stage::find("20320", screen)));
        EXPECT_GE(coin.left() - caption.right(), 5);
        EXPECT_GE(amount.left() - coin.right(), 5);
    }
    // Clears earlier requests, so that the first one found next is the feeding.
    server().takeRequests();
    game().tap("@J_SHENGJI");
    EXPECT_EQ(server().takeRequests().at(0),
              hexBytes(strFormat("044F 04C6 %04X 07D0 0002 07D2 0001 07D8 0001 0000", m_key)));
    game().until(format("J_KAPAISHENGJDAO%JI", 30));
    game().wait(0.7F);
    picture("growth-level-result");
    expectFoxAgrees();

    // Changed in the client alone, and before the advance screen opens, to get a number wide
    // enough to crowd its gain.
    fox().hp = 17'000;
    game().tap("ui/closeTips1.png");
    game().tap("@J_QIANHUA_");
    game().tap("@J_ADVANCE");
    EXPECT_TRUE(game().sees("17000"));
    picture("growth-advance");
    {
        // A five-figure value stands apart from its gain, and the gains lie on their panel.
        Node* screen = stage::find("CCardAdvance");
        expectApart(screen, {{"17000", "+*"}});
        const Rect panel = stage::findAll(kGrowthPanel, screen).at(1)->worldBox();
        for (const Node* gain : stage::findAll("+*", screen)) {
            // Just the gains whose middle lies to the right of the panel's left edge are held to
            // it. A text that equals its own overlap with the panel lies wholly inside.
            if (const Rect drawn = drawnText(dynamic_cast<const Label&>(*gain)); drawn.centre().x > panel.left()) {
                EXPECT_EQ(drawn.intersection(panel), drawn) << gain->describe();
            }
        }
    }
    // Each need row's icon has the row as tag, and its label 2 more.
    expectTags(stage::find("CCardAdvance"),
               {{{0}, "CCButton"}, {{1}, ""}, {{2}, ""}, {{3}, text("J_JINBI1") + "10000"}});
    game().tap(Point{165, 433});
    game().tap(kFirstPick);
    game().tap("@P_QUEDING");
    game().tap("@J_ADVANCE");
    game().until("@P_QUEDING");
    game().wait(0.3F);
    picture("growth-advance-result");
    game().tap("@P_QUEDING");
    game().until("CEntourage");
    EXPECT_EQ(fox().stage, 1);
    expectFoxAgrees();
}

// The share of a picture's pixels that show a colour, so that it cannot be taken for the grey picture of goods that
// are not held.
double colourfulShare(const std::string& path) {
    // The deleter frees the surface on every way out.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS) << path;
    const int width = cairo_image_surface_get_width(picture.get());
    const int height = cairo_image_surface_get_height(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    const unsigned char* bytes = cairo_image_surface_get_data(picture.get());
    int seen = 0;
    int colourful = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are reached by the stride, which may be more than four bytes times the width.
            const unsigned char* pixel = bytes + y * stride + x * 4;
            // Pixels that are more than half transparent count neither as seen nor as colourful.
            if (pixel[3] < 128) {
                continue;
            }
            ++seen;
            const auto [least, most] = std::minmax({pixel[0], pixel[1], pixel[2]});
            // The gap between the strongest and the weakest channel, in whatever order they are
            // stored. A grey has about 0; 200, 180 and 140 give 60 and count, while 120, 120 and
            // 110 give 10 and do not.
            colourful += most - least > 48;
        }
    }
    // A picture with nothing to see counts as colourless, which also avoids a division by zero.
    return seen == 0 ? 0 : static_cast<double>(colourful) / seen;
}

// The feeding screen and the advance draw the goods that the player lacks in grey; held ones must not look the same.
TEST(GoodsIcons, TheFoodAndMaterialsThatPickersGreyHaveColour) {
    // The nine experience goods, then the promotion materials.
    for (const auto& [first, end] : {std::pair{2000, 2009}, std::pair{1000, 1017}}) {
        for (int goodsId = first; goodsId < end; ++goodsId) {
            EXPECT_GE(colourfulShare(assets::builtPackFolder() + "/" + goodsIconPath(goodsId)), 0.1) << goodsId;
        }
    }
}

TEST_F(CardGrowth, HoldingAPillFeedsUntilTheCoinsRunOutAndAFailedReplyTakesNothing) {
    openFox(27, 0, [&] { server().patch(R"({"coins": 250})"); });
    game().tap("@J_SHENGJI");
    touches().began(kSmallestPill);
    game().wait(0.9F);
    EXPECT_FALSE(game().sees("300"));
    game().until("@J_TONGQIANBZ", 1);
    touches().ended(kSmallestPill);
    // Four pills went in: 50 became 46 and the cost is 240, that is 60 each. A fifth would need
    // 300 and the purse has 250, so the feeding stops although the finger stays down.
    EXPECT_TRUE(game().sees("1200") && game().sees("240") && game().sees("46"));

    // Lowers the player's level on the server only. The client still thinks the feeding is allowed
    // and sends it, and the server refuses.
    server().patch(R"({"level": 10})");
    game().tap("@J_SHENGJI");
    game().until("@J_SHENGJISHIBAI");
    // The refusal must give the chosen pills back, so the reduced count is gone and no success is
    // shown.
    EXPECT_FALSE(game().sees("46") || game().sees("@J_KAPAISHUXZJ"));
    EXPECT_EQ(player().coins, 250);
    // Brings the client's level in line with the lowered one, or the comparison that follows would
    // fail on it.
    player().level = 10;
    expectFoxAgrees();
}

TEST_F(CardGrowth, APromotionSurvivesARefusalAndEndsWithTheNewCard) {
    openFox(40, 2);
    // A copy of the value, taken before the promotion changes the card in place.
    const std::uint32_t attack = fox().attack;
    game().tap("@J_SHENGPING");
    picture("growth-promotion");
    expectTags(stage::find("CAdvancedLayer"), {{{999}, "CCButton"}, {{101}, "CCButton"}});
    game().tap(Point{156, 140});
    game().until("@D_EFFECT_1004");
    picture("growth-promotion-material");

    // One level short on the server while the client still shows 40, so the request is refused
    // there. The card must keep its id, and the same button must work once the level is restored,
    // without opening the screen again.
    server().patch(strFormat(R"({"cards": {"%d": {"level": 39}}})", m_key));
    game().tap("@J_SHENGPING");
    EXPECT_EQ(fox().cardId, kGreenFox);
    server().patch(strFormat(R"({"cards": {"%d": {"level": 40}}})", m_key));
    game().tap("@J_SHENGPING");
    game().until("@P_QUEDING");
    game().wait(2.5F);
    picture("growth-promotion-result");
    game().tap("@P_QUEDING");
    game().until("CEntourage");
    EXPECT_EQ(fox().cardId, kBlueFox);
    EXPECT_GT(fox().attack, attack);
    expectFoxAgrees();
}

TEST_F(CardGrowth, AnAdvanceWithoutCoinsSaysSoAndSendsNothing) {
    openFox(30, 0, [&] { server().patch(R"({"coins": 5})"); });
    game().tap("@J_ADVANCE");
    // The tap before opened the screen. Its requests are cleared away, so that the empty record
    // below speaks for the second tap alone.
    server().takeRequests();
    game().tap("@J_ADVANCE");
    game().until(format("J_SJTONGQIANBUZU", 10'000));
    EXPECT_TRUE(server().takeRequests().empty());
}

TEST_F(CardGrowth, AWornWeaponAdvancesAndAnInnateSkillRises) {
    // Grants a second weapon with the id of the worn one, to be used up as the material for its
    // advance.
    enterTown([&] { server().grant(Item::Equipment, static_cast<int>(server().number("/equipment/3000/id"))); });
    openFunction(game(), TownId::Lineup);
    game().tap(Point{566, 515});
    game().tap("@J_ADVANCE");
    picture("growth-advance-weapon");
    game().tap("@J_ADVANCE");
    game().tap("@P_QUEDING");
    EXPECT_EQ(getEquipDataFromPackage(3000)->stage, 1);

    game().until("CEntourage");
    game().tap(Point{96, 515});
    game().tap("@J_SHENGJI");
    game().tap("@P_QUEDING");
    game().until("@J_MEIYOUCAILIAO");
    // The five material slots are tagged 0-4, the skill panel 20 and the coin panel 21.
    expectTags(stage::find("CSkillUpgrade"), {{{0}, "CCButton"}, {{4}, "CCButton"}, {{20}, ""}, {{21}, ""}});
    game().tap(Point{255, 320});
    game().wait(0.5F);
    for (int i = 0; i < 5; ++i) {
        // Picks five neighbours in a row, at x = 219, 322, 425, 528 and 631, one for each material
        // slot.
        game().tap(kFirstPick + Point{103 * i, 0});
    }
    game().tap("@P_QUEDING");
    game().wait(1.9F);
    picture("growth-skill");
    game().tap("@P_QUEDING");
    game().until("@J_JNSHENGJCG");
    // The client and the server are asked separately, so a rise that only one of them noted is
    // caught.
    EXPECT_EQ(getSkillDataFromPackage(SkillPack::Base, getCardDataFromPackage(6000)->baseSkillKey)->level, 2);
    EXPECT_EQ(server().number("/cards/6000/baseSkill/level"), 2);
    game().tap("ui/home.png");
    game().until("CEntourage");
    expectAgreement();
}

// Nothing opens these screens, so the test does.
TEST_F(CardGrowth, TheClosedScreensHaveAllTheirPicturesAndTexts) {
    enterTown();
    awaitTown(game());
    switchTo<CTrainLayer>(6000, GrowthEntrance::Lineup);
    game().wait(0.1F);
    picture("growth-training");
    // The kind buttons carry their kinds.
    expectTags(stage::find("CTrainLayer"),
               {{{0}, "CCButton"}, {{1}, "CCButton"}, {{2}, "CCButton"}, {{3}, "CCButton"}});
    game().tap("ui/plusGreen.png");
    game().until("CAddPotential");
    game().wait(0.5F);
    picture("growth-potential");
    expectTags(stage::find("ui/tipsBg.png", stage::find("CAddPotential")),
               {{{11}, "CCButton"}, {{200}, "0"}, {{201}, "0"}});
    game().tap("ui/closeTips1.png");
    // Plays the server's answer to a training that was never asked for, which is enough to bring
    // up the result.
    receive("044D 01 177A 1770 00 000C 01 0005 01 0014 0000 0021 00000063");
    game().until("CTipsForTrain");
    picture("growth-training-result");
    expectTags(stage::find("CTipsForTrain"), {{{100}, "CCButton"}, {{101}, "CCButton"}});
    game().tap("@P_FANGQ");
    CTipsForSkillUp::instance(nullptr);
    game().wait(0.4F);
    picture("growth-skill-confirm");
    expectTags(stage::find("CTipsForSkillUp"),
               {{{0}, "CCButton"}, {{4}, "CCButton"}, {{100}, "CCButton"}, {{101}, "CCButton"}});
    game().tap("@P_QUXIAO");
    // Cancelling must also clear the popup that is remembered as the current one, not just hide
    // it.
    EXPECT_FALSE(CTipsForSkillUp::current());
}

}  // namespace
}  // namespace tavik
