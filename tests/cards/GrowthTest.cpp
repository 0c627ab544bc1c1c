/*
 * Checks the experience sums on their own, then plays the training screen against a connected
 * game: taps build a request, its bytes are compared, and a hand-written reply is fed back. The
 * fixture fills the packs before it opens the screen. A result that the reply offers reaches the
 * card only once it is accepted.
 */
#include "cards/GrowthRules.h"
#include "cards/TrainLayer.h"
#include "core/SceneProcedures.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"

namespace tavik {
namespace {

TEST(GrowthRules, FeedingWalksTheLevelsUpToTwiceThePlayers) {
    const ExpTable table(kQualityWhite, 15);
    // 300 points lead from level 1 to 3 and leave 92. A player of level 1 caps the card at 2,
    // where the remainder reads 0.
    EXPECT_EQ(table.getLvByExp2(1, 300, 5), 3);
    EXPECT_EQ(table.getUpFinishExp(1, 300, 5), 92);
    EXPECT_EQ(table.getLvByExp2(1, 300, 1), 2);
    EXPECT_EQ(table.getUpFinishExp(1, 300, 1), 0);
    EXPECT_EQ(table.getLvByExp2(1, 100'000, 40), 80);
    EXPECT_EQ(table.getLvByExp(1, 100'000), 15);
}

TEST(GrowthRules, AMaterialsOfferDoublesFromItsThirdLevel) {
    // From level 3 on, each level doubles the offer: 10 x 2 x 2 = 40 at level 4.
    for (const auto& [level, offer] : {std::pair{1, 10}, {2, 10}, {3, 20}, {4, 40}}) {
        EXPECT_EQ(skillOffer(10, level), offer);
    }
    // Doubling this often must not overflow to zero or below.
    EXPECT_GT(skillOffer(255, 65'535), 0);
}

class Training : public ConnectedGame {
protected:
    Training() {
        CUser* user = CUser::Get();
        user->GetCardPackMap().put(6000, {.cardId = 1222, .attack = 300});
        user->GetArticlePackMap().put(1000, {.goodsId = 2010, .count = 4});
        user->GetArticlePackMap().put(1001, {.goodsId = 2020, .count = 2});
        player().premium = 3;
        switchTo<CTrainLayer>(6000, GrowthEntrance::Lineup);
    }

    static const CARDDATA& card() { return *getCardDataFromPackage(6000); }
};

TEST_F(Training, ChecksItsPriceAndChangesTheCardOnlyWhenAccepted) {
    constexpr Point kTrain{648, 118};
    for (const auto& [kind, lack] : {std::pair{Point{674, 317}, "J_XSBZQXZQT"}, {Point{447, 247}, "J_JZJDBZQXZQT"}}) {
        tap(kind);
        tap(kTrain);
        EXPECT_TRUE(shown(text(lack)));
    }
    tap({447, 317});
    tap(kTrain);
    // 0x04C6 is the card id 1222 and 0x1770 its key 6000.
    EXPECT_EQ(sent(), hexBytes("044C 04C6 1770 00 01"));

    const auto result = hexBytes("044D 01 04C6 1770 00 000C 01 0005 01 0014 0000 0021 00000063");
    receive(result);
    EXPECT_TRUE(shown("300   -12"));
    // This tap keeps the attack at 300, though the premium already follows the reply (0x63 = 99).
    // The reply is then played again for the tap that accepts: 300 - 12 = 288.
    tap({280, 100});
    EXPECT_EQ(card().attack, 300);
    EXPECT_EQ(player().premium, 99);
    receive(result);
    tap({640, 100});
    EXPECT_EQ(sent(), hexBytes("044E 01"));
    EXPECT_EQ(card().attack, 288);
    EXPECT_EQ(card().potential, 33);
}

TEST_F(Training, BrewsAreLimitedToThoseHeldAndSentOnce) {
    tap({755, 406});
    pass(0.5F);
    // Only two are held, so the third tap adds nothing and the request carries 0002.
    for (int i = 0; i < 3; ++i) {
        tap({666, 270});
    }
    EXPECT_TRUE(shown("40"));
    tap({477, 175});
    tap({477, 175});
    EXPECT_EQ(sent(), hexBytes("0455 1770 03E9 0002"));
    receive(hexBytes("0456 01 1770 0028"));
    EXPECT_EQ(card().potential, 40);
    EXPECT_FALSE(getGoodsDataById(2020) || scene().getAddPotential() || scene().getTrainLayer());
}

}  // namespace
}  // namespace tavik
