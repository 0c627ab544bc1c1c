#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "shop/BoxListData.h"
#include "support/Journey.h"
#include "support/Town.h"

namespace tavik {
namespace {

// What the sample server puts into a box.
enum Find { kReward = 1, kMonster, kTrades, kMerchant = 5, kEmpty, kRareTrades, kMoles = 9 };

class Boxes : public Journey {
protected:
    void openBoard(std::initializer_list<Find> finds = {}) {
        std::string board;
        for (const Find find : finds) {
            board += strFormat(R"(%s{"kind": 1, "find": %d, "opened": false})", board.empty() ? "" : ",", find);
        }
        enterTown([&] { server().patch(R"({"boxes": {"board": [)" + board + "]}}"); });
        openFunction(game(), TownId::ActivityHall);
        game().until("huodong0.png");
        game().drag({800, 300}, {150, 300});
        game().wait(0.5f);
        game().tap("huodong5.png");
        game().until("CBoxSystem");
    }

    void openBox(const char* outcome, const std::string& pictureName) {
        game().tap("ui/box1.png#1");
        game().until(outcome);
        look(pictureName);
    }

    void look(const std::string& name) {
        game().wait(1.5f);
        picture("boxes-" + name);
    }

    void takeGains() {
        game().until("CGiftBag");
        game().wait(0.5f);
        game().tap("@P_QUEDING");
        game().untilGone("CGiftBag");
    }

    void close(const char* popup) {
        game().tap("ui/closeTips1.png");
        game().untilGone(popup);
    }
};

TEST_F(Boxes, EachQuietOutcomeLeavesTheBoardUsable) {
    openBoard({kReward, kEmpty, kMerchant, kTrades, kRareTrades});
    openBox("CGiftBag", "reward");
    takeGains();

    openBox("CBoxNoneStuff", "empty");
    game().tap("@P_QUEDING");
    game().untilGone("CBoxNoneStuff");

    openBox("CBoxMerchant", "merchant");
    game().tap("@BOX_GOUMAI#1");
    look("buy");
    game().tap("@P_QUEDING");
    takeGains();
    close("CBoxMerchant");

    for (const char* name : {"trades", "rare-trades"}) {
        openBox("CBoxExchangeShop", name);
        close("CBoxExchangeShop");
    }
    EXPECT_EQ(scene().getBoxListData()->getIntegral(), 125);
    expectAgreement();
}

TEST_F(Boxes, MolesAndMonstersLeadBackToTheBoard) {
    openBoard({kMoles, kMonster});
    openBox("CSusliksGame", "moles");
    game().wait(22);
    takeGains();

    openBox("CBoxFight", "monster");
    game().tap("ui/zhan.png");
    game().untilGone("CBoxSystem");
    game().wait(20);
    game().tap("@P_QUEDING");
    game().until("CBoxSystem");
    EXPECT_FALSE(game().sees("ui/box1.png"));
    expectAgreement();
}

TEST_F(Boxes, LeftoversPointsAndANewBoardArePaidForOnce) {
    openBoard();
    look("board");
    const auto coins = player().coins;
    game().tap("@J_SHUAXIN");
    look("renew");
    game().tap("@P_QUEDING");
    game().wait(1.5f);
    EXPECT_EQ(player().coins, coins - 30'000);

    game().tap("ui/boxbuy.png");
    look("todays-goods");
    game().tap("@BOX_GOUMAI#1");
    game().wait(0.5f);
    game().tap("@P_QUEDING");
    takeGains();
    close("CBoxShopOrExchangeList");

    game().tap("ui/boxexchange.png");
    look("todays-trades");
    game().tap("@P_DUIHUAN#2");
    game().until("*Jade Chip*x1");
    close("CBoxShopOrExchangeList");

    game().tap("@BOX_JIFENDUIHUAN");
    look("keys");
    game().tap("@P_DUIHUAN#1");
    look("key-amount");
    game().tap("@P_QUEDING");
    takeGains();
    EXPECT_LT(scene().getBoxListData()->getIntegral(), 120);
    expectAgreement();
}

}  // namespace
}  // namespace tavik
