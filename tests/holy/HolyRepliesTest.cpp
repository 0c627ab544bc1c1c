/*
 * Feeds hand-written server replies to the holy monster data and to the stamina and energy popups,
 * then checks what was parsed, shown and booked. In the popup tests hold() stocks the client's own
 * pack, taps choose and use a stack, sent() gives the request's bytes, and receive() plays the
 * answer.
 */
#include "core/Text.h"
#include "data/Backpacks.h"
#include "holy/HolyRules.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

class HolyReplies : public ConnectedGame {
protected:
    // In both popup tests the stack under key 1000 stands left and the one under key 1001 right.
    static constexpr Point kLeftGoods{370, 330};
    static constexpr Point kRightGoods{590, 330};

    HolyReplies() {
        loadAllTables();
        CUser::Get()->initAllBackpack();
    }

    static void hold(int goodsId, int key, std::uint32_t count) {
        inputDataToArticlePackage({.goodsId = goodsId, .count = count}, key);
    }
};

TEST_F(HolyReplies, TheMonstersAreReadAndTheirClocksRunDown) {
    CPackage list = wire("00 00000001 01 06  01 00 0002 138E 03 000A 0096 13C5 0007 '5061.png'12 0000  00");
    holyData().receiveHolyMonsterData(list);
    ASSERT_EQ(holyData().getAllMonsterData().size(), 1u);
    const HOLYMONSTERDATA& monster = *holyData().monsterAt(0);
    EXPECT_EQ(std::tuple(monster.monsterId, monster.level, monster.exp, monster.nextExp), std::tuple(5006, 3, 10, 150));
    ASSERT_EQ(monster.chips.size(), 1u);
    EXPECT_EQ(monster.chips[0].count, 7);
    EXPECT_EQ(monster.chips[0].iconFile, "5061.png");

    // The monster's clock reads 0002, so the first tick leaves it unready and the second makes it
    // ready. The reference taken above sees this because the ticks change the stored record in
    // place.
    holyData().renewHolyAllTime();
    EXPECT_FALSE(monster.ready);
    holyData().renewHolyAllTime();
    EXPECT_TRUE(monster.ready);
    EXPECT_EQ(holyData().getOnlyData().truceSeconds, 0u);
}

// Only a ready byte of 1 makes a monster ready to collect.
TEST_F(HolyReplies, OnlyAReadyByteOfOneIsReady) {
    // All four clocks are 0000, so the four monsters differ in nothing but id and ready byte: 01,
    // 02, FF and 00.
    CPackage list = wire(
        "00 00000001 01 06  01 01 0000 138E 03 000A 0096 0000  01 02 0000 138F 03 000A 0096 0000  "
        "01 FF 0000 1390 03 000A 0096 0000  01 00 0000 1391 03 000A 0096 0000  00");
    holyData().receiveHolyMonsterData(list);
    ASSERT_EQ(holyData().getAllMonsterData().size(), 4u);
    for (const auto& [index, ready] : {std::pair{0, true}, {1, false}, {2, false}, {3, false}}) {
        EXPECT_EQ(holyData().monsterAt(index)->ready, ready) << index;
    }
}

TEST_F(HolyReplies, FiguresOutsideTheTablesShowNothing) {
    CPackage altar = wire("00 63 01 05  01 01 0000 0000 138E 63 0005 0000  00");
    holyData().receiveAltarData(altar);
    EXPECT_EQ(holyData().slotAt(0).level, 99);
    EXPECT_EQ(monsterEffect(5006, 99), "");
    EXPECT_EQ(monsterEffect(5006, 0), "");
    EXPECT_EQ(altarText(99), "");
    // A next level that needs 0 gives a full bar instead of a division by zero.
    EXPECT_EQ(holyExpPercent(5, 0), 100);

    scene().loadAltar();
    EXPECT_TRUE(shown("5/0"));
    scene().loadHolyUi(true);
    EXPECT_TRUE(shown("0/0"));
}

TEST_F(HolyReplies, TheEnergyPopupBooksOnlyWhatItSent) {
    hold(3712, 1000, 2);
    hold(3711, 1001, 1);
    player().energyUsesLeft = 1;
    scene().loadRecoverVigorFrame();
    pass(0.5f);
    const CPackage restored = reply(Reply::Vitality).u8(8).u8(1);
    // Nothing has been sent yet, so this reply must not cost a stack anything.
    receive(restored);
    EXPECT_EQ(getGoodsDataById(3712)->count, 2u);

    tap(kRightGoods);
    tap({480, 190});
    // The second tap comes before any answer and must not send again: one request for key 1001
    // (03E9) is expected.
    tap({480, 190});
    EXPECT_EQ(sent(), hexBytes("076C 03E9 01"));
    // Moving the choice after sending must not change what is booked. The first reply takes 3711,
    // the second finds nothing pending, and 3712 keeps its 2.
    tap(kLeftGoods);
    receive(restored);
    receive(restored);
    EXPECT_EQ(getGoodsDataById(3712)->count, 2u);
    EXPECT_FALSE(getGoodsDataById(3711));
    EXPECT_EQ(player().goodsCount, 1);
    EXPECT_EQ(player().energyUsesLeft, 0);
}

TEST_F(HolyReplies, TheRefillPopupFillsTheBarOfTheGoodsThatWereSent) {
    hold(3702, 1000, 1);
    hold(3711, 1001, 1);
    player().staminaUsesLeft = 1;
    scene().loadNotFightFrame(TokenKind::Vitality);
    pass(0.5f);
    // With no stack tapped first, the left one is used: key 1000 is 03E8.
    tap({380, 190});
    EXPECT_EQ(sent(), hexBytes("076C 03E8 01"));
    // The choice now rests on 3711, yet the reply must book 3702 and leave the energy at 0.
    tap(kRightGoods);
    receive(reply(Reply::Vitality).u8(7).u8(120));
    EXPECT_FALSE(getGoodsDataById(3702));
    EXPECT_EQ(player().goodsCount, 1);
    EXPECT_EQ(player().energy, 0);

    tap({380, 190});
    EXPECT_TRUE(shown(text("J_VIPWUFASHIYONG")));
    // sent() was emptied by the check above, so this shows that the refused tap sent nothing.
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tavik
