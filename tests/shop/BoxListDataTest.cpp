/*
 * Feeds box shop replies to a connected game and checks the player's money, the goods pack and the
 * shop's counters. Each test first sets the state a request would have left behind, since the
 * replies are judged against it.
 */
#include "shop/BoxListData.h"

#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/User.h"
#include "support/ConnectedGame.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

class BoxData : public ConnectedGame {
protected:
    void SetUp() override {
        ConnectedGame::SetUp();
        // Has to follow the base set-up; data() dereferences what this call creates.
        scene().boxStoreData();
    }
    static CBoxListData& data() { return *scene().getBoxListData(); }
};

TEST_F(BoxData, APaidRefreshIsChargedOnce) {
    player().coins = 70000;
    data().getRenewBoxState() = true;
    // The flag set above makes this board cost 30000 coins, from 70000 to 40000, and the board
    // clears it.
    receive(reply(Reply::BoxBoard).u32(9).u16(0).u16(0).u8(3).text("box3.png", 12).u8(0).u8(0));
    EXPECT_EQ(player().coins, 40000U);
    EXPECT_FALSE(data().getRenewBoxState());
    EXPECT_EQ(data().getIntegral(), 9);
    ASSERT_EQ(data().getBoxList().size(), 1U);
    EXPECT_EQ(data().getBoxList()[0].picture, "box3.png");
}

TEST_F(BoxData, AnExchangeTakesItsCostAndGivesItsReward) {
    player().coins = 500;
    player().premium = 1;
    data().getExhcangeList() = 2;
    auto made = reply(Reply::BoxExchangeMade);
    // Costs come first and rewards second, each list ended by a zero kind: 500 - 200 leaves 300
    // coins, and 1 + 7 makes 8 premium.
    made.u8(ItemKind::Coins).u16(0).u16(0).u32(200).u8(0);
    made.u8(ItemKind::Premium).u16(0).text("%n%s", 20).u8(3).text("rmb.png", 12).u32(7).u8(0);
    receive(made);
    EXPECT_EQ(player().coins, 300U);
    EXPECT_EQ(player().premium, 8U);
    EXPECT_EQ(data().getExhcangeList(), 1);
}

TEST_F(BoxData, GivenGoodsOfEveryKindGoInTheGoodsPackUnderTheirKey) {
    loadAllTables();
    data().getExhcangeList() = 1;
    // The zero is an empty cost list, so only rewards follow.
    auto made = reply(Reply::BoxExchangeMade).u8(0);
    made.u8(ItemKind::Goods).u16(1200).u16(5011).u32(0).u32(1);  // a holy monster's chip
    made.u8(ItemKind::Goods).u16(1201).u16(4001).u32(0).u32(3);  // a soul
    receive(made.u8(0));
    for (const auto& [key, count] : {std::pair{1200, 1U}, {1201, 3U}}) {
        const ARTICLEDATA* goods = getItemDataFromPackage(ItemPack::Goods, key);
        ASSERT_TRUE(goods) << key;
        EXPECT_EQ(goods->count, count) << key;
    }
    EXPECT_FALSE(getItemDataFromPackage(ItemPack::Souls, 1201));
}

TEST_F(BoxData, AnExchangeThatWasNotOfferedLeavesTheCountAtZero) {
    // With nothing outstanding, the reply must not take the count below zero.
    data().getExhcangeList() = 0;
    receive(reply(Reply::BoxExchangeMade).u8(0));
    EXPECT_EQ(data().getExhcangeList(), 0);
}

}  // namespace
}  // namespace tavik
