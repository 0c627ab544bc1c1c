/*
 * Walks through the box board of the activity hall: opening boxes, meeting what they hold, trading
 * leftovers, turning points into keys and renewing the board. Most tests enter with a patched
 * server state, act on the screen and compare three things: what is drawn, the scene's box data
 * and what the server holds or was sent. A test of one find starts with openBoxHolding and often
 * ends with expectBoardUsable, which opens the second box and leaves the board. The box data lives
 * only while the board does, so it must be read before leaving.
 */
#include <algorithm>
#include <limits>

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/TableView.h"
#include "engine/Texture.h"
#include "shop/BoxExchangeShop.h"
#include "shop/BoxListData.h"
#include "shop/BoxMerchant.h"
#include "shop/BoxShopBuyFrame.h"
#include "shop/BoxShopOrExchangeList.h"
#include "shop/BoxSystem.h"
#include "shop/MinuteExchange.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/PackWithout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "tables/PropsMapXML.h"
#include "widgets/ItemIcon.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

class Boxes : public Journey {
protected:
    // The patch is JSON laid over the sample server's state during the entry to town. The default
    // changes nothing. On return the board is on the screen.
    void enter(const std::string& patch = "{}") {
        enterTown([&] { server().patch(patch); });
        openFunction(game(), TownId::ActivityHall);
        game().drag({800, 300}, {150, 300});
        game().tap("huodong5.png");
        game().until("CBoxSystem");
    }

    // A silver box with that find and an iron one that is empty, with no leftovers.
    void openBoxHolding(BoxResult find) {
        // A box of kind 3 is drawn as ui/box3.png and one of kind 1 as ui/box1.png, which is how
        // the tests pick them. A find of 6 is an empty box. The offers and trades are cleared so
        // that whatever turns up in today's lists comes from this opening.
        enter(strFormat(R"({"boxes": {"offers": null, "trades": null,
                            "board": [{"kind": 3, "find": %d}, {"kind": 1, "find": 6}]}})",
                        static_cast<int>(find)));
        game().tap("ui/box3.png");
    }

    // The common ending after exactly one opening. That opening leaves 123 points and the iron box
    // opened here adds one, hence 124 on both sides; after more or fewer openings the numbers
    // would not fit. It goes back to the hall, so data() must not be used afterwards.
    void expectBoardUsable() {
        EXPECT_FALSE(game().sees("ui/box3.png"));
        game().tap("ui/box1.png");
        // The panel lies one layer above the shade, which otherwise would dim it too.
        expectTags(game().until("CBoxNoneStuff"),
                   {{{kShadeTag}, "ColourLayer", {.z = 1}}, {{kPanelTag}, "ui/tipsBg.png", {.z = 2}}});
        look("empty");
        game().tap("@P_QUEDING");
        game().untilGone("CBoxNoneStuff");
        EXPECT_EQ(data().getIntegral(), 124);
        EXPECT_EQ(server().number("/boxes/points"), 124);
        game().tap("ui/home.png");
        game().until("CActivityHall");
        // Leaving the board must also drop its data from the scene.
        EXPECT_EQ(scene().getBoxListData(), nullptr);
        expectAgreement();
    }

    // The wait lets a popup finish coming in before the picture is taken.
    void look(const std::string& name) {
        game().wait(0.6f);
        picture("box-" + name);
    }

    void close(std::string_view popup) {
        game().tap("ui/closeTips1.png");
        game().untilGone(popup);
    }

    // Taps exactly that many times, and not at all for zero or less.
    void press(std::string_view button, int times) {
        while (times-- > 0) {
            game().tap(button);
        }
    }

    // True only if the message went out exactly once, so a doubled request fails as well. The
    // requests are taken out of the server's record by this, so a second question about the same
    // ones finds nothing.
    bool wasSent(const char* bytes) { return std::ranges::count(server().takeRequests(), hexBytes(bytes)) == 1; }
    // Dereferences the scene's pointer, which is null once the board has been left.
    static CBoxListData& data() { return *scene().getBoxListData(); }
};

TEST_F(Boxes, ARewardCostsAKeyAndUnlocksTheBoard) {
    openBoxHolding(BoxResult::Reward);
    // Both numbers have already changed while the opening is still running: the key is spent and
    // the points are added before the reward shows.
    EXPECT_TRUE(game().sees("49") && game().sees("123"));
    using Tag = CBoxSystem::Tag;
    const Node* board = stage::find("CBoxSystem");
    // The first box is being opened. A box's button carries its place as its tag and its id.
    expectTags(board, {{{1}, "CCButton", {.id = 1}},
                       {{Tag::kKeyCounts + 1}, "Label"},
                       {{Tag::kKeyCounts + 2}, "Label"},
                       {{Tag::kKeyCounts + 3}, "Label"},
                       {{Tag::kKeyCounts + 4}, "Label"},
                       {{Tag::kPoints}, "123"}});
    // Each count stands on its plate, the points on theirs.
    const std::vector<Node*> plates = stage::findAll("ui/promptBoxBg1.png", const_cast<Node*>(board));
    // The plates are matched to their numbers by their order below, so the test must stop here if
    // there are not five.
    ASSERT_EQ(plates.size(), 5u);
    expectWithin({{"iron keys", board->getChildByTag(Tag::kKeyCounts + 1), plates[0]},
                  {"jade keys", board->getChildByTag(Tag::kKeyCounts + 2), plates[1]},
                  {"silver keys", board->getChildByTag(Tag::kKeyCounts + 3), plates[2]},
                  {"gold keys", board->getChildByTag(Tag::kKeyCounts + 4), plates[3]},
                  {"points", board->getChildByTag(Tag::kPoints), plates[4]}});
    // A tap on the second box while the first is opening. Were the board not locked, the request
    // for that box would go out.
    game().tap("ui/box1.png");
    EXPECT_FALSE(wasSent("0962 01")) << "the board is locked during an opening";
    game().until("ui/light.png");
    look("opening");
    // Both nodes belong to the opening and have to be looked up while the light is showing.
    expectTags(stage::find("CBoxSystem"),
               {{{CBoxSystem::kMask}, "ColourLayer"}, {{CBoxSystem::kLight}, "ui/light.png"}});
    game().until("CGiftBag");
    look("reward");
    closeGift(0.5f);
    expectBoardUsable();
}

// The opening of a box whose picture is gone still runs to its end, which says what the box held.
TEST_F(Boxes, WithoutTheBoxsPictureTheOpeningStillEndsInWhatItHeld) {
    enter(R"({"boxes": {"offers": null, "trades": null, "board": [{"kind": 3, "find": 6}]}})");
    const PackWithout pack{"ui/box3.png"};
    // The order matters: the pack without the picture comes into use first, then the loaded
    // texture is dropped, so that the next use has to look in that pack. The missing picture is
    // announced as expected, or it would count against the test.
    pack.use();
    textures::drop("ui/box3.png");
    expectMissing("ui/box3.png");
    game().tap("ui/box3.png");
    game().until("CBoxNoneStuff");
    game().tap("@P_QUEDING");
    game().untilGone("CBoxNoneStuff");
    EXPECT_FALSE(stage::find("ColourLayer", stage::find("CBoxSystem"))) << "the board is no longer dimmed";
    game().tap("ui/home.png");
    game().until("CActivityHall");
}

TEST_F(Boxes, ThePointsThatAnOpeningAddsStopAtTheirLargest) {
    enter(R"({"boxes": {"offers": null, "trades": null, "board": [{"kind": 3, "find": 6}]}})");
    // Sets the points to one below the largest 32-bit number. A sum that wrapped round would come
    // out near zero instead of at the maximum.
    server().push(hexBytes("0961 FFFFFFFE 0000 0000  03 'box3.png'12 00  00"));
    game().settle();
    game().tap("ui/box3.png");
    game().until("CBoxNoneStuff");
    // Compared as unsigned, because the largest value would read as -1 in a signed 32-bit number.
    EXPECT_EQ(static_cast<std::uint32_t>(data().getIntegral()), std::numeric_limits<std::uint32_t>::max());
}

TEST_F(Boxes, AMonsterIsFoughtAndTheBoardReturns) {
    openBoxHolding(BoxResult::Monster);
    game().until("CBoxFight");
    look("monster");
    // Noted before the fight, so that the winnings can be told from what was there.
    const auto coins = player().coins;
    scene().setFightSpeed(FightSpeed::Treble);
    game().tap("ui/zhan.png");
    // A whole fight has to be played first, so the wait is far longer than elsewhere, even at
    // treble speed.
    game().until("CFightSummary", 300);
    game().wait(4);
    look("fight-won");
    game().tap("@P_QUEDING");
    game().until("CBoxSystem");
    // A lower bound, as the fight may bring in more than the 9000 coins.
    EXPECT_GE(player().coins, coins + 9000);
    expectBoardUsable();
}

TEST_F(Boxes, AMonsterOrAnEmptyBoxSpeaksOnlyWhileTheOpeningStillDimsTheBoard) {
    // Lifts the dimming in the middle of an opening and then lets the opening run out. The last
    // second gives a popup that comes late the time to show itself, without which its absence
    // would prove little.
    const auto undimmedWhileOpening = [&] {
        game().until("ui/light.png");
        scene().getBoxSystem()->callFunction();  // as a reward's arrival does
        game().untilGone("ui/light.png");
        game().wait(1);
    };
    openBoxHolding(BoxResult::Monster);
    undimmedWhileOpening();
    EXPECT_FALSE(game().sees("CBoxFight"));
    // The iron box is empty, so the same board serves for the second case without a new entry.
    game().tap("ui/box1.png");
    undimmedWhileOpening();
    EXPECT_FALSE(game().sees("CBoxNoneStuff"));
}

TEST_F(Boxes, TheMolesPayByTheHit) {
    openBoxHolding(BoxResult::Moles);
    game().until("CSusliksGame");
    // Taken when the game is already open and before the hit, so the difference is the pay for
    // this one mole.
    const auto coins = player().coins;
    game().tap("ui/susliks1.png");
    look("moles");
    closeGift(0.5f);
    EXPECT_TRUE(wasSent("0977 01"));
    EXPECT_EQ(player().coins, coins + 1200);
    expectBoardUsable();
}

TEST_F(Boxes, WhatTheMerchantHasLeftGoesToTodaysShop) {
    openBoxHolding(BoxResult::Merchant);
    game().until("CBoxMerchant");
    look("merchant");
    const Node* merchant = stage::find("CBoxMerchant");
    // The panel's tag is the first step of each path below; the numbers after it are looked up
    // among the panel's own children.
    constexpr int kPanel = CBoxSystem::kMerchantPanelTag;
    expectTags(merchant,
               {{{kPanel, 0, static_cast<int>(IconTag::Count)}, "Label"},
                {{kPanel, 1}, ""},
                {{kPanel, 2}, ""},
                {{kPanel, CBoxMerchant::kFirstPriceTag}, strFormat("%d", data().getBoxShopList().at(0).price)},
                {{kPanel, CBoxMerchant::kFirstPriceTag + 1}, "Label"},
                {{kPanel, CBoxMerchant::kFirstPriceTag + 2}, "Label"},
                {{kPanel, CBoxMerchant::kFirstBuyTag}, "CCButton"},
                {{kPanel, CBoxMerchant::kFirstBuyTag + 1}, "CCButton"},
                {{kPanel, CBoxMerchant::kFirstBuyTag + 2}, "CCButton"}});
    game().tap("@BOX_GOUMAI#1");
    expectTags(game().until("CBoxShopBuyFrame"), {{{CBoxShopBuyFrame::kConfirmTag}, "CCButton"},
                                                  {{CBoxShopBuyFrame::kAmountTag}, format("BOX_GOUMAISL", 1)}});
    // The amount starts at 1, so this is one press more than it takes to reach the whole stock.
    // With 3 left, two presses reach 3 and the third must not go beyond. Buying all of it turns
    // the offer's button grey.
    press("ui/plusGreen.png", data().getBoxShopList().at(0).remaining);
    game().tap("@P_QUEDING");
    closeGift(0.5f);
    EXPECT_FALSE(game().sees("CBoxShopBuyFrame"));
    EXPECT_TRUE(game().sees("ui/buttonAsh.png"));
    look("merchant-sold");
    close("CBoxMerchant");
    game().tap("ui/boxbuy.png");
    // The merchant had three offers and one is sold out, which leaves two for today's shop.
    EXPECT_EQ(data().getTodayShopList().size(), 2U);
    game().until("CBoxShopOrExchangeList");
    game().wait(0.5f);
    // A buy button's id is its row.
    const auto buy = stage::findAll("@BOX_GOUMAI");
    EXPECT_EQ(buy.size(), 2U);
    for (const Node* caption : buy) {
        // The caption sits on the button and the button on the cell, hence two parents up. If that
        // nesting changes, the cast gives null and the next line stops the test.
        const auto* row = dynamic_cast<const TableCell*>(caption->getParent()->getParent());
        ASSERT_NE(row, nullptr);
        expectMarks(
            {{"the buy button of row " + std::to_string(row->getIdx()), caption->getParent(), {.id = row->getIdx()}}});
    }
    close("CBoxShopOrExchangeList");
    expectBoardUsable();
}

// Coins and gems on offer are told by their own texts, goods by their description.
TEST_F(Boxes, TheMerchantsTipsTellCoinsAndGemsByTheirOwnTexts) {
    openBoxHolding(BoxResult::Merchant);
    const Node* merchant = game().until("CBoxMerchant");
    game().wait(0.5f);
    // The icon of the first offer has the tag 0 on the panel.
    const Node* icon = merchant->getChildByTag(CBoxSystem::kMerchantPanelTag)->getChildByTag(0);
    ASSERT_NE(icon, nullptr);
    for (const auto& [kind, itemId, description] :
         {std::tuple{ItemKind::Coins, 1, text("JB0")},
          {ItemKind::Premium, 1, text("XS0")},
          {ItemKind::Goods, 2002, CPropsMapXML::Get()->Find(2002)->description}}) {
        // A reference, so the offer is changed in the list itself while the merchant is open. The
        // tip has to be made from the offer as it is at the tap, not as it was when the popup was
        // built.
        BOXSHOPDATA& offer = data().getBoxShopList().at(0);
        offer.itemKind = kind;
        offer.itemId = itemId;
        game().tap(stage::touchPoint(*icon));
        game().until("CTipsForProps");
        EXPECT_TRUE(game().sees(description)) << description;
        // A touch away from the tip closes it, and the next round must not find the old one still
        // standing.
        game().tap({900, 600});
        game().untilGone("CTipsForProps");
    }
}

// Both finds open the same shop and have to pass the same steps.
class BoxTrades : public Boxes, public testing::WithParamInterface<BoxResult> {};

TEST_P(BoxTrades, OneIsMadeAtOnceAndTheOtherLater) {
    openBoxHolding(GetParam());
    game().until("CBoxExchangeShop");
    game().wait(0.5f);
    const Point firstReward{713, 404};
    const auto panels = stage::findAll("ui/s9panel.png").size();
    game().tap(firstReward);
    // Counted against the number before the tap, since other parts of the screen may use the same
    // frame. The first tap shows the explanation and the second, further down, takes it away
    // again.
    EXPECT_EQ(stage::findAll("ui/s9panel.png").size(), panels + 1);
    expectTags(stage::find("CBoxExchangeShop"),
               {{{CBoxSystem::kMerchantPanelTag, 0}, "Label"},
                {{CBoxSystem::kMerchantPanelTag, 1}, "Label"},
                {{CBoxSystem::kMerchantPanelTag, CBoxExchangeShop::kFirstButtonTag}, "CCButton", {.id = 0}},
                {{CBoxSystem::kMerchantPanelTag, CBoxExchangeShop::kFirstButtonTag + 1}, "CCButton", {.id = 1}},
                {{CBoxSystem::kMerchantPanelTag, CBoxExchangeShop::kExplanationTag}, "ui/s9panel.png"}});
    {
        // Each icon carries its item's kind, quality and id in one number: kind + 10 x quality + 100 x id.
        const Node* panel = stage::find("CBoxExchangeShop")->getChildByTag(CBoxSystem::kMerchantPanelTag);
        const auto& records = data().getExchangeist();
        ASSERT_GE(records.size(), 4U);
        for (int record = 0; record < 4; ++record) {
            const EXCHANGEDATA& item = records.at(record);
            // Two records make one trade: the even one is on the left and the odd one on the
            // right, and each trade lies 163 lower than the one before. Record 0 is at (5, 84) and
            // record 3 at (233, -79), because 3 / 2 is 1 in whole numbers.
            const Point at{record % 2 == 0 ? 5.f : 233.f, 84 - 163.f * static_cast<float>(record / 2)};
            // Kind 3, quality 2 and item 1000 would give 100023. The parts can be told apart only
            // while kind and quality stay below ten.
            expectMarks({{"the icon of record " + std::to_string(record),
                          buttonAt(panel, at),
                          {.id = static_cast<int>(item.itemKind) + 10 * item.quality + 100 * item.itemId}}});
        }
    }
    look("trades-" + std::to_string(static_cast<int>(GetParam())));
    game().tap(firstReward);
    EXPECT_EQ(stage::findAll("ui/s9panel.png").size(), panels);

    game().tap({600, 386});
    EXPECT_TRUE(game().sees("@BOX_YIHUAN"));
    look("traded");
    // Empties the record of the first trade, so that whatever is found after the second tap was
    // caused by it. A trade that is made must not be sent again.
    server().takeRequests();
    game().tap({600, 386});
    EXPECT_TRUE(server().takeRequests().empty());
    close("CBoxExchangeShop");

    game().tap("ui/boxexchange.png");
    game().tap("@P_DUIHUAN");
    // The trade not made with the box was the only leftover. Once it is done the list has no
    // button left and the board no longer offers the list.
    EXPECT_FALSE(game().sees("@P_DUIHUAN") || game().sees("ui/boxexchange.png"));
    close("CBoxShopOrExchangeList");
    expectBoardUsable();
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxTrades, testing::Values(BoxResult::Exchange, BoxResult::SecondExchange));

TEST_F(Boxes, TodaysListsSellWhatThePurseAllows) {
    enter(R"({"coins": 20000})");
    // Today's exchanges have the button id 1, today's shop 2.
    expectMarks({{"today's exchanges", buttonAround(stage::find("ui/boxexchange.png")), {.id = 1}},
                 {"today's shop", buttonAround(stage::find("ui/boxbuy.png")), {.id = 2}}});
    game().tap("ui/boxbuy.png");
    look("todays-shop");
    // An offer's icon carries the item's kind as its id, the item's id and the offer's row.
    for (const Node* caption : stage::findAll("@BOX_GOUMAI")) {
        const auto* cell = dynamic_cast<const TableCell*>(caption->getParent()->getParent());
        ASSERT_NE(cell, nullptr);
        const int row = cell->getIdx();
        const BOXSHOPDATA& offer = data().getTodayShopList().at(row);
        // The buy button is a CCButton on the same cell, so this relies on the icon standing
        // before it among the children.
        const auto icon = std::ranges::find_if(
            cell->getChildren(), [](const Ref<Node>& child) { return dynamic_cast<const CCButton*>(child.get()); });
        ASSERT_NE(icon, cell->getChildren().end());
        expectMarks({{"the icon of row " + std::to_string(row),
                      icon->get(),
                      {.id = static_cast<int>(offer.itemKind), .idx = offer.itemId, .idxBack = row}}});
    }
    game().tap("icon/goods/2002.png");
    look("todays-tips");
    game().tap({20, 320});
    game().wait(0.5f);
    game().tap("@BOX_GOUMAI#2");
    game().tap("ui/jianhao.png");
    EXPECT_TRUE(game().sees("ui/buttonAsh.png"));
    close("CBoxShopBuyFrame");
    game().tap("@BOX_GOUMAI#1");
    // From 1, five presses would make 6, yet the request below carries 3, the most that 20000
    // coins allow. Stock is not the limit: 7 are left afterwards, so there were 10.
    press("ui/plusGreen.png", 5);
    look("buy");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(wasSent("096A 00000001 0003"));
    closeGift(0.5f);
    EXPECT_EQ(data().getTodayShopList().at(0).remaining, 7);
    game().tap("@BOX_GOUMAI#1");
    // After three pieces the purse no longer pays for a fourth, and the tap brings the message
    // about coins instead of another purchase.
    EXPECT_TRUE(game().sees("@J_JINBIBUZHU"));
    game().tap("@BOX_GOUMAI#4");
    press("ui/plusGreen.png", 2);
    game().tap("@P_QUEDING");
    closeGift(0.5f);
    EXPECT_TRUE(game().sees(format("BOX_SHANGDIANLIST", "\"", 6, "\"")));
    close("CBoxShopOrExchangeList");

    game().tap("ui/boxexchange.png");
    look("todays-trades");
    // A trade's button carries its row as its id, and each icon its record's kind, item and place in the list.
    for (const Node* caption : stage::findAll("@P_DUIHUAN")) {
        const auto* cell = dynamic_cast<const TableCell*>(caption->getParent()->getParent());
        ASSERT_NE(cell, nullptr);
        const int row = cell->getIdx();
        const auto& records = data().getTodayExchangeList();
        // The place in the list goes along as a mark, so a tap on an icon can lead back to its
        // record.
        const auto marks = [&](int record) {
            const EXCHANGEDATA& item = records.at(record);
            return Marks{.id = static_cast<int>(item.itemKind), .idx = item.itemId, .idxBack = record};
        };
        expectMarks({{"the trade button of row " + std::to_string(row), caption->getParent(), {.id = row}}});
        // Row r is made of the records 2r and 2r + 1, first what is given and then what is gained;
        // row 2 has the records 4 and 5.
        expectTags(cell, {{{CBoxShopOrExchangeList::kCostIconTag}, "CCButton", marks(2 * row)},
                          {{CBoxShopOrExchangeList::kRewardIconTag}, "CCButton", marks(2 * row + 1)}});
    }
    game().tap("@P_DUIHUAN#2");
    EXPECT_TRUE(wasSent("0970 00000009"));
    EXPECT_TRUE(game().sees("Gain: Jadeite x1"));
    // Eight records are four trades, as every trade takes up two.
    EXPECT_EQ(data().getTodayExchangeList().size(), 8U);
    close("CBoxShopOrExchangeList");
    expectAgreement();
}

TEST_F(Boxes, PointsBuyKeys) {
    enter(R"({"boxes": {"points": 35}})");
    game().tap("@BOX_JIFENDUIHUAN");
    look("points");
    using Tag = CMinuteExchange::Tag;
    const Node* exchange = game().until("CMinuteExchange");
    // An entry's button has the entry's place as its id.
    expectTags(exchange, {{{Tag::kCloseTag}, "CCButton"},
                          {{Tag::kFirstEntryTag}, "CCButton", {.id = 0}},
                          {{Tag::kFirstEntryTag + 1}, "CCButton", {.id = 1}},
                          {{Tag::kFirstEntryTag + 2}, "CCButton", {.id = 2}},
                          {{Tag::kFirstEntryTag + 3}, "CCButton", {.id = 3}},
                          {{Tag::kPointsTag}, "35"}});
    // The points stand on their plate, and their caption ends clear of it.
    const Node* plate = stage::find("ui/promptBoxBg1.png", const_cast<Node*>(exchange));
    // The plate's picture is used on the board as well, so the search above is confined to the
    // exchange.
    expectWithin({{"points", exchange->getChildByTag(Tag::kPointsTag), plate}});
    const auto& caption = dynamic_cast<const Label&>(*stage::find("@BOX_YONGYOUJIFEN", const_cast<Node*>(exchange)));
    // At least 8 points stay free between the end of the drawn caption and the plate.
    EXPECT_LE(drawnText(caption).right() + 8, plate->worldBox().left());
    game().tap("@P_DUIHUAN#3");
    expectTags(stage::find("@P_QUEDING")->getParent()->getParent(), {{{Tag::kConfirmTag}, "CCButton"},
                                                                     {{Tag::kAmountTag}, format("BOX_DUIHUANSL", 1)},
                                                                     {{Tag::kCostTag}, format("BOX_XIAOHAOJF", 15)}});
    game().tap("ui/jianhao.png");
    // One is the least that can be exchanged; the minus button leaves it there.
    EXPECT_TRUE(game().sees(format("BOX_DUIHUANSL", 1)));
    // Three presses from 1 would make 4, but each key costs 15 and 35 points pay for two. The
    // request below carries 2, and 35 - 30 leaves the 5 points that the rest of the test expects.
    press("ui/plusGreen.png", 3);
    look("points-amount");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(wasSent("0974 0C25 0002"));
    closeGift(0.5f);
    // The points stand both in this popup and on the board beneath it, and both have to follow the
    // purchase.
    EXPECT_EQ(stage::findAll("5").size(), 2U);
    EXPECT_TRUE(game().sees("52"));
    game().tap("@P_DUIHUAN#2");
    EXPECT_TRUE(game().sees("@BOX_JIFENBUZU"));
    close("CMinuteExchange");
    // The scene must forget the popup once it is closed.
    EXPECT_EQ(scene().getMinuteExchange(), nullptr);
    EXPECT_EQ(server().number("/boxes/points"), 5);
    expectAgreement();
}

TEST_F(Boxes, TheAmountPopupLocksTheFourEntriesThatTheListIsLaidOutFor) {
    enter(R"({"boxes": {"points": 100}})");
    // Five entries, one more than the layout has room for, so that the last one falls outside the
    // lock.
    server().push(
        hexBytes("0973 00000064"
                 "  01 0C23 0005 '3107.png'12 'Latchkey'20   02 0C24 000A '3108.png'12 'Jade Key'20"
                 "  03 0C25 000F '3109.png'12 'Silver Key'20 04 0C26 0014 '3110.png'12 'Gold Key'20"
                 "  01 0C23 0005 '3107.png'12 'Latchkey'20   00"));
    const Node* exchange = game().until("CMinuteExchange");
    game().tap("@P_DUIHUAN#1");
    game().until("@BOX_DUIHUANTISHI");
    using Tag = CMinuteExchange::Tag;
    // Runs from the close button to the fifth entry, which works because their tags follow one
    // another. Just the fifth is expected to stay enabled while the amount is being chosen.
    for (int tag = Tag::kCloseTag; tag <= Tag::kFirstEntryTag + 4; ++tag) {
        EXPECT_EQ(exchange->getChildByTag<CCButton>(tag)->isDisabled(), tag != Tag::kFirstEntryTag + 4) << tag;
    }
}

TEST_F(Boxes, TodaysShopGivesTheGoodsTipsToEveryKindButSkillsEquipmentAndCards) {
    enter();
    // One prestige offer, on the last page.
    server().push(hexBytes("097A  07 00000063 03E8 03 04 00000064 0002 '1000.png'12 'Honour'20  00  01"));
    const Node* list = game().until("CBoxShopOrExchangeList");
    game().wait(0.5f);
    expectTags(list, {{{kShadeTag}, "ColourLayer", {.z = 1}},
                      {{kPanelTag}, "", {.z = 2}},
                      {{kPanelTag, CBoxShopOrExchangeList::kTitleTag}, "Label"}});
    // The list holds a single offer, so the only buy caption leads straight to its cell.
    expectTags(stage::find("@BOX_GOUMAI")->getParent()->getParent(), {{{CBoxShopOrExchangeList::kBuyTag}, ""}});
    game().tap("icon/goods/1000.png");
    game().until("CTipsForProps");
}

TEST_F(Boxes, ANewBoardCostsThirtyThousandCoins) {
    // Exactly the price of one renewal and a board with a single box, so both a spent purse and a
    // new board are easy to tell.
    enter(R"({"coins": 30000, "boxes": {"board": [{"kind": 1, "find": 6}]}})");
    game().tap("@J_SHUAXIN");
    look("refresh");
    expectTags(stage::find("CBoxSystem"),
               {{{CBoxSystem::kRenewShade}, "ColourLayer"}, {{CBoxSystem::kRenewFrame}, "ui/tipsBg.png"}});
    const Rect frame = stage::find("ui/tipsBg.png")->worldBox();
    // The closing cross is centred on the frame's upper right corner.
    EXPECT_EQ(stage::find("ui/closeTips1.png")->worldBox().centre(), Point(frame.right(), frame.top()));
    close("@BOX_HUANYIPI");
    // Closing the question must change nothing: the one box is still there.
    EXPECT_EQ(stage::findAll("ui/box1.png").size(), 1U);
    game().tap("@J_SHUAXIN");
    game().tap("@P_QUEDING");
    game().wait(1);
    look("board");
    EXPECT_EQ(data().getBoxList().size(), 16U);
    game().tap("@J_SHUAXIN");
    // The first renewal took all the coins, so the second is turned down.
    EXPECT_TRUE(game().sees("@BOX_WUFASHUAXIN"));
    expectAgreement();
}

}  // namespace
}  // namespace tavik
