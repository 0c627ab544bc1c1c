/*
 * Plays through the card draws, the store, the prestige exchange, the recharge page and the VIP
 * gifts by tapping as a player would, then checks the screen, the bytes sent to the server and the
 * player data against each other. A test lays its starting values over the sample player through
 * open(), acts on one town function and compares balances before and after. takeRequests() hands
 * over the recorded requests and empties the record, so it is called once just before a tap and
 * again after it, when at(0) is that tap's own message.
 */
#include <cctype>

#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/DrawCaches.h"
#include "data/ItemTables.h"
#include "data/User.h"
#include "engine/TableView.h"
#include "shop/ShopForPumpCard.h"
#include "shop/StoreBuy.h"
#include "shop/StoreData.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"

namespace tavik {
namespace {

// The helpers here only drive the screen and check nothing, so a step that goes unanswered shows
// in the test that called them.
class Shop : public Journey {
protected:
    // The patch is JSON put over the sample player, and the default {} changes nothing. It goes to
    // enterTown as a callback, which leaves to enterTown the moment at which the server takes it.
    void open(TownId function, const char* patch = "{}") {
        enterTown([&] { server().patch(patch); });
        openFunction(game(), function);
    }

    // Half a second lets the question open before it is pictured or answered. It returns straight
    // after the answer, so the caller has to await the cards itself.
    void confirm(std::string_view offer, const std::string& pictureName = {}) {
        game().tap(offer);
        game().wait(0.5f);
        if (!pictureName.empty()) {
            picture(pictureName);
        }
        game().tap("@J_ZHAOMU");
    }

    // Waiting until the bag is gone keeps the next tap or search from meeting a gift bag that is
    // still closing.
    void takeGains() {
        game().tap("@P_QUEDING");
        game().untilGone("CGiftBag");
    }
};

TEST_F(Shop, CardsAreDrawnFreeAndPaidSinglyAndByTheTen) {
    open(TownId::Recruit);
    // Kept for the total at the end: one free card, one paid, ten at once and one for friendship
    // make the 13 expected there.
    const int cards = player().cardCount;
    confirm("draw3.png", "shop-confirm-free");
    game().wait(1.1f);
    picture("shop-banners");
    game().until("@P_QUEDING");
    picture("shop-one-card");
    EXPECT_EQ(CCShopAllData::Get()->getCARDSHOPLIST().at(0).quality, kQualityPurple);
    game().tap("@P_QUEDING");
    // The free draw leaves the 10,000 gems whole. The paid draw of the same offer below takes 300,
    // hence the 9700.
    EXPECT_EQ(player().premium, 10'000u);
    picture("shop-draws");
    // The countdown of the offer just used hangs on its picture.
    expectTags(stage::find("draw3.png")->getParent(),
               {{{CShopForPumpCard::kPictureTag}, "draw3.png"},
                {{CShopForPumpCard::kPictureTag, CShopForPumpCard::kCountdownTag}, "CTimeManager"}});

    confirm("draw3.png", "shop-confirm-paid");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("9700"));
    EXPECT_EQ(CShopPumpCardData::offerAt(2)->goldCounter, 8);

    // Earlier draws have left requests in the record. Without this line at(0) would be one of
    // theirs and not the draw of ten, whose last byte 0A is the number of cards.
    server().takeRequests();
    confirm("draw4.png", "shop-confirm-ten");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("06A6 04 0A"));
    game().until("@P_QUEDING");
    game().wait(0.3f);
    EXPECT_EQ(stage::findAll("CCardShow").size(), 10u);
    picture("shop-ten-cards");
    game().tap("@P_QUEDING");

    confirm("draw5.png", "shop-confirm-friendship");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("4900"));
    EXPECT_EQ(player().cardCount, cards + 13);
    game().tap("ui/home.png");
    awaitTown(game());
    // The list of drawn cards is reached through a shared object that outlives the screen. Cards
    // left in it would still be there on the next visit, where at(0) is taken to be the newest.
    EXPECT_TRUE(CCShopAllData::Get()->getCARDSHOPLIST().empty());
    expectAgreement();
}

TEST_F(Shop, TheStoreSellsAsManyAsTheMoneyBuys) {
    open(TownId::Shop, R"({"premium": 70})");
    picture("shop-store");
    // The longest names keep a space before their price's gem.
    expectApart(stage::find("CStore"), {{"Truce 1h", "ui/xianshi.png"}, {"Truce 12h", "ui/xianshi.png"}});
    // Each row holds two offers, in panels tagged by their side.
    expectTags(stage::find("@BOX_GOUMAI#1")->getParent()->getParent()->getParent(),
               {{{1}, "ui/s9panel.png"}, {{2}, "ui/s9panel.png"}});
    game().tap("@BOX_GOUMAI#2");
    EXPECT_TRUE(game().sees("@J_XSBZQXZQT"));
    game().tap("@BOX_GOUMAI#1");
    // The plus button is pressed more often than the money allows. At 20 gems apiece 70 gems buy
    // three, as a fourth would bring the cost to 80, so the request below ends in 0003 and 70 - 60
    // = 10 gems remain.
    for (int press = 0; press < 4; ++press) {
        game().tap("ui/plusGreen.png");
    }
    picture("shop-quantity");
    expectTags(stage::find("@P_QUEDING")->getParent()->getParent(), {{{CStoreBuy::kConfirmTag}, "CCButton"}});
    server().takeRequests();
    game().tap("@P_QUEDING");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("06AA 0E75 0003"));
    takeGains();
    // The search is kept inside CShopManage because so short a text as 10 could also be found
    // elsewhere on the screen.
    EXPECT_TRUE(stage::find("10", stage::find("CShopManage")));
    // Y grows upwards, so this pulls the list up by 460 and brings in its lower rows. The second's
    // wait lets it come to rest before the picture.
    game().drag({480, 60}, {480, 520});
    game().wait(1);
    picture("shop-store-end");
    expectAgreement();
}

// Each offer's name and description fit their boxes at the size that the store writes them in, so that no panel's words
// are drawn smaller than its neighbours'.
TEST_F(Shop, EveryStoreNameAndDescriptionIsDrawnAtTheStoresSize) {
    open(TownId::Shop);
    constexpr Size kNameBox{160, 42};
    constexpr Size kDescriptionBox{160, 60};
    // Holds the button ids of the offers looked at. A row visible both before and after the scroll
    // is met twice but counted once.
    std::set<int> seen;
    const auto look = [&] {
        for (Node* node : stage::findAll("Label", stage::find("CStore"))) {
            const auto& words = dynamic_cast<const Label&>(*node);
            const Node* panel = words.getParent();
            // The first button in the label's panel identifies the offer. A label whose panel has
            // no button belongs to no offer and is skipped below.
            const auto buy = std::ranges::find_if(panel->getChildren(), [](const Ref<Node>& child) {
                return dynamic_cast<const CCButton*>(child.get());
            });
            const Size box = words.getStyle().box;
            // Only the two box sizes of names and descriptions matter here. Other labels, such as
            // prices, may have a size of their own.
            if ((box != kNameBox && box != kDescriptionBox) || buy == panel->getChildren().end()) {
                continue;
            }
            seen.insert(dynamic_cast<const CCButton&>(**buy).getIdx());
            EXPECT_EQ(words.getStyle().size, 20) << words.getString();
        }
    };
    // One look sees only the rows now on the stage, so a second follows at the end of the list.
    // The count afterwards fails if an offer between the two was missed.
    look();
    game().drag({480, 60}, {480, 520});
    game().wait(1);
    look();
    EXPECT_EQ(seen.size(), CStoreData::Get()->GetTollPack().size()) << "every offer was looked at";
}

// An exchange needs enough prestige in hand and enough earned in all. With 700 and 800 the test
// meets a refusal for each reason, then a purchase that leaves 700 - 400 = 300.
TEST_F(Shop, PrestigeBuysWhatItsHistoryAllows) {
    open(TownId::Shop, R"({"prestige": 700, "prestigeEarned": 800})");
    game().tap("@P_PRESTIGE");
    EXPECT_FALSE(game().sees("CStore"));
    picture("shop-prestige");
    {
        // An offer's icon and exchange buttons have the offer's place in the list as their id: two offers a row.
        int offers = 0;
        for (const Node* caption : stage::findAll("@BOX_DUIHUANTISHI")) {
            const Node* exchange = caption->getParent();
            const Node* panel = exchange->getParent();
            const auto* row = dynamic_cast<const TableCell*>(panel->getParent());
            ASSERT_NE(row, nullptr);
            // Offers run left to right, then down: the right panel of row 1 gives 2 * 1 + 1 = 3.
            // An x above 470 marks the right-hand panel.
            const int index = 2 * row->getIdx() + (panel->getPosition().x > 470 ? 1 : 0);
            const auto icon = std::ranges::find_if(panel->getChildren(), [](const Ref<Node>& child) {
                return dynamic_cast<const CCButton*>(child.get());
            });
            ASSERT_NE(icon, panel->getChildren().end());
            expectMarks({{"the icon of offer " + std::to_string(index), icon->get(), {.id = index}},
                         {"the exchange of offer " + std::to_string(index), exchange, {.id = index}}});
            ++offers;
        }
        // The loop would pass without checking anything if no caption were found. More than two
        // offers also means more than one row, so the row's part of the index is really tried.
        EXPECT_GT(offers, 2);
    }
    game().tap("@BOX_DUIHUANTISHI#5");
    EXPECT_TRUE(game().sees("@P_PRESTIGECOINBUZU"));
    // This offer asks for 1200 prestige earned in all, and the player has earned only 800.
    game().tap("@BOX_DUIHUANTISHI#4");
    EXPECT_TRUE(game().sees(format("P_HISTORYBUZU", 1200)));
    game().tap("icon/equip/1301.png");
    game().tap("ui/closeTips1.png");

    server().takeRequests();
    game().tap("@BOX_DUIHUANTISHI#3");
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("06AD 02 07D2 0001"));
    takeGains();
    EXPECT_TRUE(stage::find("300", stage::find("CShopManage")));
    expectAgreement();
}

// Follows three orders: one cancelled, one paid for 600 gems and one paid for 60. The paid order
// is also offered a second time, and the final sum 10,000 + 2400 + 60 leaves no room for a second
// credit.
TEST_F(Shop, OnlyAPaidOrderIsCreditedAndOnlyOnce) {
    open(TownId::Shop);
    game().tap("ui/normalpay.png");
    picture("shop-recharge");
    // The key must be on screen and belong to a label: the result of find is dereferenced
    // unchecked, and the cast to a reference throws std::bad_cast for another kind of node.
    const auto style = [](std::string_view key) { return dynamic_cast<const Label&>(*stage::find(key)).getStyle(); };
    EXPECT_EQ(style("@J_CHONGZHI").font, kArial);
    EXPECT_EQ(style("@J_CHONGZHI").box, Size{}) << "the title is a free label";
    {
        Node* screen = stage::find("CGoodsList");
        const Point title = stage::find("@J_CHONGZHI", screen)->worldBox().centre();
        const Point plate = stage::find("ui/tishikuang.png", screen)->worldBox().centre();
        EXPECT_NEAR(title.x, plate.x, 1) << "the title stands in the middle of its plate";
        EXPECT_NEAR(title.y, plate.y, 1);
        expectApart(screen, {{text("PAY_RMB") + text("STS_GET") + "VIP", std::to_string(player().vipLevel + 1)}});
    }
    EXPECT_EQ(style("@PAY_VIPLV").font, kArial);
    game().tap("ui/rmbicon.png#3");
    picture("shop-payment");
    EXPECT_EQ(style("@P_TISHI").font, kArial);
    EXPECT_EQ(style("@PAY_FOR_CHECK").font, kArial);
    const Node* waiting = stage::find("@PAY_FOR_CHECK");
    const Node* kit = stage::find("Sample payment");
    ASSERT_TRUE(waiting && kit && kit->getParent());
    EXPECT_TRUE(waiting->worldBox().intersection(kit->getParent()->worldBox()).empty())
        << "the kit's sheet leaves the game's waiting words in sight";
    game().tap("Cancel");
    game().untilGone("CPay");
    // Read from the server's own record, so a cancelled payment is known to have credited nothing
    // there either.
    EXPECT_EQ(server().number("/premium"), 10'000);

    game().tap("ui/rmbicon.png#3");
    // Read after the offer is tapped again, so that it is the order about to be paid and not the
    // one just cancelled.
    const std::string orderId = server().text("/vip/orderId");
    game().tap("Pay");
    game().untilGone("CPay");
    takeGains();
    EXPECT_EQ(player().premium, 10'000u + 4 * 600) << "the first top-up counts fourfold";
    EXPECT_TRUE(game().sees("4")) << "the header follows the VIP level";
    picture("shop-recharged");

    // Opens the payment once more with the number of the order already paid. Paying it must add
    // nothing, which the sum below proves.
    scene().replacePay(10, 0, "", orderId, PayKind::Standard);
    game().tap("Pay");
    game().untilGone("CPay");
    game().tap("ui/rmbicon.png#1");
    game().tap("Pay");
    game().untilGone("CPay");
    // Lets late replies arrive first, as a credit still on its way would escape the sum.
    game().settle();
    EXPECT_EQ(player().premium, 10'000u + 4 * 600 + 60);
    // An order number must not appear in the console output.
    EXPECT_EQ(console().find(orderId), std::string::npos);
    expectAgreement();
}

// The first top-up's rewards show the picture and the name of each thing that it then gives, and its count: "x4" is
// four of it, "100k" a hundred thousand; the gems' "x4" makes the top-up's own gems fourfold.
TEST_F(Shop, TheFirstTopUpShowsWhatItGives) {
    open(TownId::Recharge);
    struct Reward {
        std::string caption;
        std::string picture;
    };
    std::vector<Reward> offered;
    const Node* rewards = stage::find("ui/firstpay.png")->getParent();
    for (const Ref<Node>& caption : rewards->getChildren()) {
        if (const auto* words = dynamic_cast<const Label*>(caption.get())) {
            // A reward is matched by position: its picture sits exactly 60 below its caption. The
            // frame ui/propsBg shares that spot and is passed over.
            const Point under = caption->getPosition() - Point{0, 60};
            const auto picture = std::ranges::find_if(rewards->getChildren(), [&](const Ref<Node>& child) {
                return child->getPosition() == under && !child->describe().starts_with("ui/propsBg");
            });
            ASSERT_NE(picture, rewards->getChildren().end()) << words->getString();
            offered.push_back({words->getString(), (*picture)->describe()});
        }
    }
    ASSERT_EQ(offered.size(), 4u);
    // Reads a count from a caption: a text ending in " x4" gives 4, one starting with "100k "
    // gives 100 * 1000, and one with neither counts as 1. The last " x" is used, so an earlier one
    // in the name does no harm.
    const auto countIn = [](const std::string& caption) {
        if (const std::size_t times = caption.rfind(" x"); times != std::string::npos) {
            return std::stoi(caption.substr(times + 2));
        }
        return std::isdigit(static_cast<unsigned char>(caption[0])) && caption.find("k ") != std::string::npos
                   ? std::stoi(caption) * 1000
                   : 1;
    };
    const auto lower = [](std::string words) {
        std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
        return words;
    };

    const std::uint32_t gems = player().premium;
    int gemsFactor = 0;
    game().tap("ui/rmbicon.png#3");
    game().tap("Pay");
    Node* gifts = game().until("CGiftBag");
    for (const Reward& reward : offered) {
        const Node* icon = stage::find(reward.picture, gifts);
        ASSERT_NE(icon, nullptr) << reward.caption << ": its picture " << reward.picture << " is not given";
        const Label* name = nullptr;
        const Label* count = nullptr;
        for (Node* node : stage::findAll("Label", gifts)) {
            // Labels belong to an icon when their centres share its column to within 1. The one
            // above the icon is the name, the one below the count.
            if (std::abs(node->worldBox().centre().x - icon->worldBox().centre().x) < 1) {
                (node->worldBox().centre().y > icon->worldBox().centre().y ? name : count) =
                    dynamic_cast<const Label*>(node);
            }
        }
        ASSERT_TRUE(name && count) << reward.caption;
        EXPECT_TRUE(lower(reward.caption).find(lower(name->getString())) != std::string::npos)
            << '"' << reward.caption << "\" does not name " << name->getString() << ", which it gives";
        // The gems' number is a factor and not a count, so it is kept for the balance at the end.
        // If no gem reward were listed the factor would stay 0 and that check would fail.
        if (reward.picture == itemLook(ItemKind::Premium, 0).iconFile) {
            gemsFactor = countIn(reward.caption);
        } else {
            EXPECT_EQ("X" + std::to_string(countIn(reward.caption)), count->getString()) << reward.caption;
        }
    }
    // One frame stands for one gift, so equal numbers rule out a gift that the page never
    // announced.
    EXPECT_EQ(std::ssize(stage::findAll("ui/propsBg*.png", gifts)), std::ssize(offered)) << "it gives nothing more";
    takeGains();
    EXPECT_EQ(player().premium - gems, gemsFactor * 600u) << "the offer of 600 gems";
    EXPECT_TRUE(game().sees("ui/firstpay.png")) << "the page goes on showing the rewards, as it always does";
}

TEST_F(Shop, VipGiftsAreClaimedOncePageByPage) {
    open(TownId::Recharge, R"({"vipLevel": 2, "vip": {"claimed": [1]}})");
    // Drags leftwards by the given distance and waits for the page to come to rest.
    const auto turn = [&](int distance) {
        game().drag({400, 150}, {400 - distance, 150});
        game().wait(0.5f);
    };
    game().tap("ui/privilege.png");
    // A drag of 39 is too short to turn the page, so the gift of level 1, already claimed, stays
    // in view. The 60 below is enough.
    turn(39);
    EXPECT_TRUE(game().sees("@PT_NULLITY"));
    picture("shop-vip");
    turn(60);
    server().takeRequests();
    game().tap(Point{710, 125});
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("077B 02"));
    takeGains();
    // Two bits are set for two gifts: the one claimed beforehand and the one just taken.
    EXPECT_EQ(player().vipGiftsClaimed, 0x0300);

    game().tap(Point{710, 125});
    turn(600);
    picture("shop-vip-locked");
    // The second tap on the claimed gift may have left a request, so the record is emptied before
    // the locked gift is tried. That one must send nothing.
    server().takeRequests();
    game().tap(Point{710, 125});
    EXPECT_TRUE(server().takeRequests().empty());
    game().tap("ui/closeTips1.png");
    awaitTown(game());
    expectAgreement();
}

}  // namespace
}  // namespace tavik
