/*
 * Reads single server replies straight into the stores that keep them, with no connection
 * involved, and checks the records field by field. Most stores are singletons that live on between
 * calls, so the tests look above all at what a second reply does to the first: it replaces the old
 * entries, adds to them, or depends on a flag set beforehand. Where one buffer holds several
 * replies, each reader must stop exactly at its end for the next to work.
 */
#include <gmock/gmock.h>

#include "data/ActivityData.h"
#include "data/AppDataRecive.h"
#include "data/AwardListData.h"
#include "data/ListCaches.h"
#include "data/RankingData.h"
#include "data/TinyWorld.h"
#include "data/TollgateData.h"
#include "data/TowerData.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using testing::ElementsAre;

TEST(StageList, IsReplacedByEachReply) {
    loadTinyWorld();
    auto& data = *CTollgateData::Get();
    auto first = wire("000186A1 02 03  000186A2 00 01  00000000 01 0000000A  01 0001 01  02 07D1 04 06 00  000003E8");
    data.copyPackage(first);
    // One stage is chosen by its number and the other by its index; the second reply must undo
    // both choices, as the stages they refer to are gone.
    data.setChosenStage(100001);
    data.setFightIdx(1);
    EXPECT_EQ(data.getChosenStage()->triesToday, 2);
    EXPECT_THAT(data.getStarData(), ElementsAre(3, 1));
    EXPECT_EQ(std::tuple(data.GetOpenIdx(), data.GetFightMapId(), data.getNameIdIcon()), std::tuple(1, 10U, 1000U));
    const auto pass = data.getAward().at(0);
    const auto star = data.getAward().at(1);
    EXPECT_EQ(std::tuple(pass.name, pass.iconName, pass.claimed), std::tuple("Peach", "p.png", true));
    // The 4 stars earned are sent by the server and match the stages' 3 + 1.
    EXPECT_EQ(std::tuple(star.name, star.starsEarned, star.starsNeeded, star.claimed), std::tuple("", 4, 6, false));

    // The stage list is empty, and the award names goods 0x63 = 99, which the tables do not have;
    // that causes the message checked at the end.
    auto second = wire("00000000 FF 0000000B  01 0063 00  00 0000 00 00 00  000003E9");
    data.copyPackage(second);
    EXPECT_FALSE(data.getChosenStage());
    EXPECT_EQ(std::pair(data.getFightIdx(), data.getNameIdIcon()), std::pair(255, 1001U));
    EXPECT_THAT(messageBoxes(), ElementsAre("props error!: propsmap-string.xml no id 99"));
}

TEST(Tower, ABoughtBuffReplacesTheBonusesAndCostsStars) {
    auto& tower = *CTowerData::Get();
    // Three replies lie one behind the other, main, cell and buffs, followed by the new bonuses,
    // so the calls below must keep this order.
    auto in = wire(
        "0001 0002 0003 04 05 01 0006 0007 0008"
        "0028 0002 0003 04 0009  01 0B 'a.png'12  02 0C 'b.png'12  03 0D 'c.png'12  00 01 00"
        "01 0000 04 0003 08 0008 09 000F"
        "000A 000B 000C");
    tower.copyPackage(in);
    const auto& main = tower.GetTowerMainData();
    EXPECT_EQ(std::tuple(main.floor, main.entriesAllowed, main.climbing, main.lifeBonus), std::tuple(3, 5, 1, 8));

    tower.copyTowerCellPackage(in);
    const auto& cell = tower.GetTowerCellData();
    EXPECT_EQ(std::tuple(cell.floor, cell.opponents[2].code, cell.opponents[2].portrait), std::tuple(9, 13, "c.png"));
    EXPECT_EQ(std::tuple(cell.continuePending, cell.offerPending, cell.awardPending), std::tuple(false, true, false));

    tower.copyTowerBuffPackage(in);
    const auto& offers = tower.GetTowerBuffData().offers;
    // The offers begin after the leading 01 0000: code 04 raises attack, and code 09 with 000F
    // raises life by 15 percent.
    EXPECT_EQ(std::tuple(offers[0].stat(), offers[2].stat(), offers[2].percent),
              std::tuple(Stat::Attack, Stat::Life, 15));

    // updateAddition() takes the price from these two fields, not from the reply: 0x28 = 40 stars
    // less 15 leaves 25.
    tower.pendingCost = 15;
    tower.buyPending = true;
    tower.updateAddition(in);
    EXPECT_EQ(cell.stars, 25);
    // The bonus is the 000B = 11 just received, not a sum with the earlier one.
    EXPECT_EQ(main.defenceBonus, 11);
}

TEST(ActivityList, GrowsByPagesUntilItIsReset) {
    auto& data = *CActivityData::Get();
    const auto receivePage = [&] {
        auto in = wire(
            "00000BB9 01 00 00000002 'Cave'30 'c.png'12 03 0000 06 05 00000064 000000C8 01 0001 'Dark'128 00000000");
        data.copyPackage(in);
        return data.GetTollPack().size();
    };
    // The same activity is added again without a check for its number, so the size counts entries,
    // not different activities.
    EXPECT_EQ(receivePage(), 1U);
    EXPECT_EQ(receivePage(), 2U);
    data.resetOnNextPage = true;
    // The flag works for one page only: this page starts the list anew, and the next one is
    // appended again.
    EXPECT_EQ(receivePage(), 1U);
    EXPECT_EQ(receivePage(), 2U);

    const auto& cave = *data.find(3001);
    // The 2 minutes in the reply are stored as 120 seconds.
    EXPECT_EQ(std::tuple(cave.secondsLeft, cave.staminaCost, cave.triesAllowed, cave.exp, cave.description),
              std::tuple(120U, 6, 5, 200U, "Dark"));
    EXPECT_FALSE(data.getChosenActivity());
}

TEST(Ranking, RowsAreReversedAndACutRowIsDropped) {
    auto& board = *CRankingData::Get();
    // The last row has 5 of the 20 bytes of its name, so two whole rows remain, and reversing them
    // puts rank 2 in front.
    auto in = wire("001E 15 02 'Ann'20 00000007 01  01 'Ann'20 00000064  02 'Bo'20 00000032  03 'Cy'5");
    board.copyPackage(in);
    EXPECT_EQ(std::tuple(board.leader.level, board.leader.roleId, board.leader.name, board.ownRank, board.worshipped),
              std::tuple(30, 21, "Ann", 7U, true));
    ASSERT_EQ(board.rows.size(), 2U);
    EXPECT_EQ(std::tuple(board.rows[0].rank, board.rows[0].name, board.rows[0].value), std::tuple(2, "Bo", 50U));
}

TEST(ListCaches, AFriendListEndsAfterItsHundredthEntry) {
    std::string entries;
    for (int i = 0; i < 100; ++i) {
        entries += "01 00000009 'Ann'20 'a'12 02 03 ";
    }
    // No end mark follows the hundredth entry. The reader has to stop by count, or it would take
    // 4D for the start of another entry.
    auto in = wire(entries + "4D");
    CAppDataRecive::recFriendListData(in);
    ASSERT_EQ(FriendListData::instance()->entries.size(), 100U);
    EXPECT_THAT(FriendListData::instance()->entries.back().values, ElementsAre(2, 3));
    EXPECT_EQ(in.u8(), 0x4D);
}

TEST(ListCaches, EachArenaEntryCarriesTheMarkerOfTheNext) {
    const std::string body = " 0005 'Ann'20 'a'12 01 'b'12 02 'c'12 03 ";
    // The first marker, 07, stands before its entry, while 08 and 09 are read at the end of one
    // entry and belong to the next.
    auto in =
        wire("0001 02  07 00000001 01" + body + "00 08  00000002 00" + body + "00 31  09 00000003 00" + body + "00 00");
    CAppDataRecive::recArenaUIData(in);
    const auto& entries = ArenaUIData::instance()->entries;
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].kind, ArenaEntry::Kind::Flagged);
    EXPECT_EQ(std::tuple(entries[1].marker, entries[2].marker, entries[2].wideValue), std::tuple(8, 9, 3U));

    // The top ten go into the same list as the arena, so the three entries above are replaced and
    // the reference stays usable.
    auto topTen = wire("01 00000004" + body + "00");
    EXPECT_TRUE(CAppDataRecive::recTenRankData(topTen));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].cards[2].value, 3);
}

TEST(ListCaches, DayAwardsAndArenaGoodsKeepTheirItems) {
    loadTinyWorld();
    // The second reply starts right behind the closing 0000 01 of the first, so a byte too many or
    // too few would spoil the key 0x03E8 = 1000.
    auto in = wire(
        "0001 02 03 'a'12 'b'20 'c'64 'd'64  04 01 'Coins'20 'c.png'12 00000064 00  0000 01"
        "03E8 0FA1 00000000 00000002");
    EXPECT_FALSE(CAppDataRecive::recDayAwardData(in));
    EXPECT_EQ(DayAwardUIData::instance()->entries.at(0).goods.at(0).count, 100U);
    CAppDataRecive::recArenaGetGoodsData(in);
    const auto& goods = ArenaGetGoodsData::instance()->goods;
    EXPECT_EQ(std::tuple(goods.key, goods.iconFile, goods.count), std::tuple(1000, "icon/card/f.png", 2U));
}

TEST(ListCaches, AnAwardReplyEmptiesAllThreeListsUnlessItAppends) {
    CAwardListData lists;
    auto in = wire("0001 02 'Day 1'20 04 0000 00000064 00 0000");
    lists.copySignInAwardPackage(in);
    lists.append = true;
    // All three readers accept the same layout, so the buffer is rewound and used again. With
    // append set, the sign-in list survives this call; without it, the next call clears all three
    // lists before filling its own.
    lists.copyOpenServiceAwardPackage(in.rewind());
    EXPECT_EQ(lists.signInAwards.at(0).goods.at(0).count, 100U);
    lists.append = false;
    lists.copyLevelAwardPackage(in.rewind());
    EXPECT_EQ(std::tuple(lists.signInAwards.size(), lists.openServiceAwards.size(), lists.levelAwards.size()),
              std::tuple(0U, 0U, 1U));
}

}  // namespace
}  // namespace tavik
