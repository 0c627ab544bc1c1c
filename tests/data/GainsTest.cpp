/*
 * Checks what the player gains from item lists, sales, tasks, friends, rewards and fights. Replies
 * go in either as whole messages through the connection or, without their message code, straight
 * to a reading function such as gainItems() or recGainItemsData(). The tests then compare three
 * results: the lines to be shown, the packs and counters of the player, and the requests sent in
 * return. Several of them repeat a reply with other values, so the order of the cases matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/ActivityData.h"
#include "data/AddArticle.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/BattleGainData.h"
#include "data/PlayerReplies.h"
#include "data/RewardData.h"
#include "data/TollgateData.h"
#include "data/WorldChatData.h"
#include "engine/Log.h"
#include "net/ReplyFlags.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Gains = PlayerReplies;

// Calls the fight reader directly and gives access to the two stores it writes to, the fight's
// result and the stage list.
class FightResult : public PlayerReplies {
protected:
    /// A win that brings 100 coins and 50 experience, and no level.
    static void win(const std::string& type, const std::string& rest) {
        // The rest starts with a four-byte area, the stars and a loot list closed by 00. Level
        // 0x0063 = 99 is sent with a level-up flag of 00, so it must not reach the player; 28 is
        // 40 percent of experience.
        auto in = wire(type + " 00000000 01 00000064 00000032 00 00 0063 0000 00000000 00000000 00 0000 28 " + rest);
        CAppDataRecive::recGainItemsData(in);
    }

    CBattleGainData& result = *CBattleGainData::Get();
    CTollgateData& stages = *CTollgateData::Get();
};

TEST_F(Gains, EachItemGoesToItsPackAndGetsALine) {
    auto in = wire(
        "01 03E8 0001 00000000 00000002  01 0FA1 0FA1 00000000 00000003  01 1B58 1F41 00000000 00000004"
        "01 03E9 1389 00000000 00000001  01 00FF 0001 00000000 00000009"
        "02 07D0" +
        cut + "03 0BB8" + sword + "06 1770" + fox() +
        "63 0000  04 0000 'Coins'20 02 'coin.png'12 000003E8  09 0000 'Pals'20 02 'youqing.png'12 00000005 00");
    const auto lines = gainItems(in);

    // Five items of kind 01, a skill, an equipment, a card, coins and friendship make ten. The
    // unknown kind 63 is read past without a line, or the items behind it would be lost.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(std::tuple(lines[1].goodsKind, lines[1].iconFile, lines[1].count),
              std::tuple(GoodsKind::Soul, "icon/card/f.png", 3U));
    // Key 00FF gets a line but is not stored: the stack of goods 1 checked below holds 2, without
    // the 9 sent here.
    EXPECT_EQ(lines[4].key, 255);
    EXPECT_EQ(std::tuple(lines[6].name, lines[6].level, lines[6].key, lines[6].goodsKind),
              std::tuple("Sword", 2, 3000, GoodsKind{10}));
    EXPECT_EQ(std::tuple(lines[8].iconFile, lines[8].count, lines[9].iconFile),
              std::tuple("coin.png", 1000U, "icon/goods/youqing.png"));

    // Coins are only listed by gainItems(): the line says 1000 while the player still has 0.
    const auto& me = player();
    EXPECT_EQ(std::tuple(me.goodsCount, me.fragmentCount, me.skillCount, me.equipCount, me.cardCount, me.coins),
              std::tuple(1, 1, 1, 1, 1, 0U));
    EXPECT_EQ(getGoodsDataById(1)->count, 2U);
    EXPECT_TRUE(getItemDataFromPackage(ItemPack::Souls, 4001));
    // The card fox() names base skill 1, and storing the card also creates that skill's record.
    EXPECT_TRUE(getSkillDataFromPackage(SkillPack::Base, 1));
}

TEST_F(Gains, AnItemThatIsCutShortIsNeitherStoredNorShown) {
    // The literals end before the kind, right after it, inside a goods number, inside a card and
    // inside a name field, which has 5 of its 20 bytes.
    for (const auto* literal : {"", "01", "01 03E8 0001 0000", "06 1770 03E9", "04 0000 'Coins'5"}) {
        auto in = wire(literal);
        EXPECT_THAT(gainItems(in), IsEmpty()) << literal;
    }
    EXPECT_EQ(std::pair(player().goodsCount, player().cardCount), std::pair(0, 0));
    EXPECT_THAT(messageBoxes(), IsEmpty());
}

TEST_F(Gains, ASaleLeavesTheStackThatTheServerCounts) {
    // The remaining number is sent in two bytes while a stack holds four. 0xC001 = 49153 has its
    // top bit set, so reading it as a signed number would give a negative count.
    for (const auto& [held, left] : {std::pair{9U, 4U}, {0x80000005U, 0xC001U}}) {
        inputDataToArticlePackage({.goodsId = 1, .count = held}, 1000);
        receive(hexBytes(fmt::format("08FD 03E8 {:04X} 00000064", left)));
        EXPECT_EQ(getGoodsDataById(1)->count, left);
        // Takes off what is left, so that the first case does not carry over into the second. The
        // cast precedes the minus because negating an unsigned 4 would give 2^32 - 4.
        deProps(1000, -std::int64_t{left});
    }
    EXPECT_EQ(player().coins, 200U);
}

TEST_F(Gains, TheSourceDecidesWhatIsAskedNextEvenWithItsScreenClosed) {
    const std::pair<const char*, const char*> cases[] = {
        {"076D 02 00", "076E"},      {"076D 04 00", "076E"},    {"076D 06 00", "076E"},    {"076D 08 00", "076E"},
        {"076D 11 00", "076E 0B5D"}, {"0B5F 10 00 00", "076E"}, {"0B5F 11 00 00", "0B5D"}, {"0B5F 03 00 00", ""},
    };
    // Two codes in one row are two requests, compared in the order in which they were sent.
    for (const auto& [reply, requests] : cases) {
        EXPECT_EQ(answerTo(reply), hexBytes(requests)) << reply;
    }
}

TEST_F(Gains, ATaskMayRaiseTheLevelAndOpenABuilding) {
    // The function number picks the guide: 0x07D6 = 2006 gives 3, 0x07D3 = 2003 gives 1, and 0
    // gives none. The last case is the one the checks after the loop see.
    for (const auto& [function, weakGuide] : {std::pair{"0000", 0}, {"07D6", 3}, {"07D3", 1}}) {
        answerTo(std::string("0B5F 03 00  01 01 000D 0014 00000005 000003E8 0A ") + function + " 00");
        EXPECT_EQ(scene().getWeakGuide(), weakGuide);
    }
    // The flag stays 0 on this path, whereas a fight stores the flag it received.
    const auto& levelUp = CBattleGainData::Get()->levelUp;
    EXPECT_EQ(std::tuple(player().level, levelUp.premium, levelUp.coins, levelUp.flag, scene().getNewFunId()),
              std::tuple(13, 5U, 1000U, 0, 2003));
}

TEST_F(Gains, DailyGoodsComeWithOneByteKeysAndLevels) {
    const auto requests = answerTo(
        "08A6 01 03E8 0001 00000000 00000002  04  01 03E8 0001 00000000 00000003"
        "02 07 07D1 04 00000000  03 08 03EA 05 0001 0002 00000003 01  02 FF 07D1 04 00000000"
        "06 09" +
        fox() + "05 00");
    EXPECT_EQ(requests, hexBytes("076E 076E"));
    // The stack occurs twice in the reply, so 2 + 3 = 5 are held.
    EXPECT_EQ(getGoodsDataById(1)->count, 5U);
    // Only the skill with key 07 is stored; the one with the one-byte key FF is passed over.
    EXPECT_THAT(user.GetSkillPackMap().records(), ElementsAre(Field(&SKILLDATA::level, 4)));
    EXPECT_EQ(getEquipDataFromPackage(8)->name, "Sword");
    EXPECT_EQ(getCardDataFromPackage(9)->name, "Fox");
}

TEST_F(Gains, AFriendsRewardEndsTheFriendsGuideOnlyWhenItSucceeds) {
    // State 81 is the one before 0x52 = 82. The failed reply leaves it alone, the first success
    // reports 52, and the second success finds the guide finished and only asks for the update.
    player().guideState = GuideState{81};
    EXPECT_EQ(answerTo("0649 0000 00 01 0005"), hexBytes("076E"));
    EXPECT_TRUE(shown("failed"));
    EXPECT_EQ(answerTo("0649 0000 01 01 0005"), hexBytes("03FB 52 00 076E"));
    EXPECT_TRUE(shown("got friendship+5"));
    EXPECT_EQ(answerTo("0649 0000 01 01 0005"), hexBytes("076E"));
    // Two successes of 5 each; the failed reply added nothing.
    EXPECT_EQ(player().friendship, 10);
}

TEST_F(Gains, CountsThatTheServerAddsToStopAtTheirBounds) {
    // Each counter starts just below its bound, so a plain sum would wrap: 0xFFFFFFF0 + 0xFF would
    // leave 239 goods. For the signed friendship an overflow would be undefined behaviour.
    inputDataToArticlePackage({.goodsId = 1, .count = 0xFFFFFFF0}, 1000);
    player().friendship = std::numeric_limits<int>::max() - 1;
    player().coins = 0xFFFFFFF0;

    receive(hexBytes("0649 0000 01 01 FFFF"));                       // a friend's reward
    receive(hexBytes("08FD 07D0 0001 FFFFFFFF"));                    // a sale of another stack
    receive(hexBytes("076D 02 01 03E8 0001 00000000 000000FF 00"));  // gained goods
    EXPECT_EQ(player().friendship, std::numeric_limits<int>::max());
    EXPECT_EQ(player().coins, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(getGoodsDataById(1)->count, std::numeric_limits<std::uint32_t>::max());

    // An activity that opens in 2^32 - 1 minutes, on a page that says more follow.
    receive(
        hexBytes("070F 00000065 00 00 FFFFFFFF 'Cave'30 'cave'12 00 0000 05 03 00000000 00000000 00 0000 ''128 "
                 "00000000 01"));
    ASSERT_EQ(CActivityData::Get()->GetTollPack().size(), 1U);
    // Minutes become seconds by a factor of 60, which no longer fits into 32 bits here.
    EXPECT_EQ(CActivityData::Get()->GetTollPack()[0].secondsLeft, std::numeric_limits<std::uint32_t>::max());
}

TEST_F(Gains, APictureNameFromTheServerReachesTheConsoleEscaped) {
    std::vector<std::string> console;
    // The sink refers to the local vector, so it must be removed before the test returns.
    setLogSink([&console](std::string_view line) { console.emplace_back(line); });
    // The icon "ESC [2J" (clear the screen), a byte that is no UTF-8, ".png".
    receive(hexBytes("076D 02 04 0000 'Coins'20 02 1B5B324AFF2E706E67000000 000003E8 00"));
    setLogSink(nullptr);

    // The doubled backslashes stand for the visible text \x1b and \xff, not for the bytes
    // themselves.
    EXPECT_THAT(console, testing::Contains(testing::StartsWith("missing picture \"ui/\\x1b[2J\\xff.png\" (searched ")));
    for (const std::string& line : console) {
        EXPECT_EQ(line.find_first_of("\x1b\xff"), std::string::npos) << line;
    }
}

TEST_F(Gains, RewardPagesAddUpInOneStore) {
    // On reward pages a final 01 means that more follow, the reverse of the pack pages. So this
    // page draws a request for the next, and the second page, ending in 00, draws none.
    EXPECT_EQ(answerTo("0839 0001 01 'Day 1'20 05 0000 0000000A 01 0FA1 00000001 02 0063 00000001 00  0000 01"),
              hexBytes("0838 01"));
    EXPECT_THAT(answerTo("0839 0002 00 'Day 2'20 00  0000 00"), IsEmpty());

    const auto& rewards = scene().getRewardData()->getPrizeData();
    ASSERT_EQ(rewards.size(), 2U);
    EXPECT_EQ(rewards[0].state, RewardState::Claimable);
    EXPECT_THAT(rewards[0].prizes,
                ElementsAre(Field(&PRIZE::iconFile, "ui/rmb.png"), Field(&PRIZE::iconFile, "icon/card/f.png"),
                            Field(&PRIZE::iconFile, "")));
    EXPECT_THAT(messageBoxes(), ElementsAre("Quality Error!: Quality Error!"));  // the list meets the unknown item
}

TEST_F(Gains, CountersAndBadgesAreReplaced) {
    for (const auto* reply : {"0786 07 78", "0786 08 0A", "0786 09 01", "0403 0B 00 01 02 03"}) {
        answerTo(reply);
    }
    EXPECT_EQ(std::tuple(player().stamina, player().energy, user.getPlayerMsg().rewards, user.getPlayerMsg().mail),
              std::tuple(120, 10, 11, 2));
}

TEST_F(Gains, ChatKeepsTheNewestMessagesOfEachChannel) {
    const auto say = [&](const std::string& channel) {
        std::string reply = "0C1D 05 ";
        // Thirteen messages are one more than the longest list keeps, so there the oldest, no. 1,
        // drops out.
        for (int i = 1; i <= 13; ++i) {
            reply += channel + " 02 'Ann'20 'no. " + std::to_string(i) + "'128 00000001 ";
        }
        answerTo(reply + "00");
    };
    say("01");
    // Messages that arrive before chatData() has made the store are dropped.
    EXPECT_FALSE(scene().getWorldChatData());

    scene().chatData();
    for (const auto* channel : {"01", "02", "03", "04"}) {
        say(channel);
    }
    const auto& chat = *scene().getWorldChatData();
    ASSERT_EQ(std::tuple(chat.world.size(), chat.team.size(), chat.system.size()), std::tuple(12U, 9U, 5U));
    EXPECT_EQ(std::tuple(chat.header, chat.world.front().text, chat.world.back().text),
              std::tuple(5, "no. 13", "no. 2"));
}

TEST_F(FightResult, ALossReadsThreeFieldsAndClearsTheGains) {
    win("02", "00000000 03 00");
    EXPECT_EQ(std::tuple(result.coins, result.exp, result.expPercent, player().level), std::tuple(100U, 50U, 40, 0));

    // A loss consists of the type, the prestige change (FFFFFFFB is -5) and the result byte. The
    // 4D behind them must still be unread at the end.
    auto in = wire("02 FFFFFFFB 00  4D");
    CAppDataRecive::recGainItemsData(in);
    EXPECT_EQ(std::tuple(int{result.won}, result.prestigeChange, result.coins, result.stars), std::tuple(0, -5, 0U, 0));
    EXPECT_EQ(scene().getJumpTo(), JumpTo::ImprovePanel);
    EXPECT_EQ(in.u8(), 0x4D);
}

TEST_F(FightResult, AnyLevelUpFlagRaisesTheLevelAndIsKeptAsReceived) {
    // Each case has its own level, so the second cannot pass on what the first left behind.
    for (const auto& [flag, level] : {std::pair{1, 15}, {2, 16}}) {
        auto in =
            wire(fmt::format("03 00000000 01 00000000 00000000 {:02X} 01 {:04X} 0014 00000005 000003E8 0A 07D6 "
                             "00 00000000 00 00",
                             flag, level));
        CAppDataRecive::recGainItemsData(in);
        EXPECT_EQ(std::tuple(player().level, int{result.levelUp.flag}, CBattleGainData::describe),
                  std::tuple(level, flag, 2006));
    }
}

TEST_F(FightResult, OnlyBetterStarsCountTowardsTheAward) {
    // Without a list there is no stage to credit, and the win must still be read.
    win("01", "00000000 03 00");  // no list yet
    auto list = wire("000186A1 00 01  000186A2 00 00  00000000 01 0000000A  00 0000 00  00 0000 01 05 00  000003E8");
    stages.copyPackage(list);
    // Stage 0 rises from 1 star to 3, so the total goes from 1 to 3; a worse result and an index
    // past the list add nothing. Stage 1 gains 3 more, but the total stops at the 5 stars needed.
    const std::tuple<int, const char*, int> fights[] = {{0, "03", 3}, {0, "02", 3}, {2, "03", 3}, {1, "03", 5}};
    for (const auto& [stage, stars, total] : fights) {
        stages.setChosenIdx(stage);
        win("01", std::string("00000000") + stars + "00");
        EXPECT_EQ(stages.getAward()[1].starsEarned, total);
    }
    EXPECT_THAT(stages.getStarData(), ElementsAre(3, 3));
}

TEST_F(FightResult, ABossOpensTheNextCommonOrEliteArea) {
    // The two wins differ only in the area: 0x07D1 = 2001 moves the elite areas, 0x03ED = 1005 the
    // common ones.
    win("01", "000007D1 03 00");
    EXPECT_EQ(std::tuple(player().eliteArea, player().nextEliteArea, stages.getEliteOpenState(), stages.GetOpenIdx(),
                         C_bBoos),
              std::tuple(2001U, 2001U, true, 255, false));
    win("01", "000003ED 03 00");
    EXPECT_EQ(std::tuple(player().nextArea, player().openedArea, C_bBoos), std::tuple(1005U, 0U, true));
}

TEST_F(FightResult, LootIsListedAndStored) {
    win("05", "00000000 03  04 00FF 'Coins'20 02 'c.png'12 0000001E  02 07D0" + cut +
                  "00  01 01 0FA1 0FA1 00000000 00000001");
    const auto& lines = result.getShowInfo();
    // The plundered soul behind the loot list gets no line; it is stored and named in
    // plunderedName.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(std::tuple(lines[0].iconFile, lines[1].name, lines[1].goodsKind),
              std::tuple("icon/goods/c.png", "Cut", GoodsKind::None));
    // The 30 coins come from the loot; the 100 coins of the fight itself are kept in the result
    // and not added here.
    EXPECT_EQ(std::tuple(player().coins, player().skillCount, result.plunderedName), std::tuple(30U, 1, "Soul"));
    EXPECT_TRUE(getItemDataFromPackage(ItemPack::Souls, 4001));
}

}  // namespace
}  // namespace tavik
