/*
 * Runs the payment popup against a scripted host that records the calls made to it. In the
 * standard flow a tap asks the server for an order and the order's reply starts the host's
 * payment; the other editions call their kit when the popup opens. Afterwards the popup polls, and
 * a paid result sends a request for the player's data.
 */
#include "shop/Pay.h"

#include "core/SceneProcedures.h"
#include "core/Text.h"
#include "data/User.h"
#include "support/ConnectedGame.h"
#include "support/ScriptedHost.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using Calls = std::vector<std::string>;

class Pay : public ConnectedGame {
protected:
    Pay() {
        setHost(&kit);
        player().name = "Mei";
        player().paymentText = "acct";
        player().userId = 77;
    }
    // Runs before kit is destroyed, so the host pointer does not outlive its target.
    ~Pay() override { setHost(nullptr); }

    void pay(PayKind kind) {
        // Each popup starts with an empty record, so later comparisons see its calls alone.
        kit.calls.clear();
        popUp<CPay>(kZScreen, 6.f, 5, "Gems", "A1", kind);
    }

    static bool waits() {
        pass(0.2f);
        return shown(text("PAY_FOR_CHECK")) != nullptr;
    }

    ScriptedHost kit;
    const Bytes askForPlayer = hexBytes("076E");
};

TEST_F(Pay, AnOrderGoesToTheKitOnlyWhileTheOffersAreShown) {
    const CPackage order = wire("0C81 00000258 'A1'33");
    receive(order);
    EXPECT_FALSE(waits());

    receive(wire("0C85 0000000B 'Few'33 00000006 0000000C 'Many'33 0000001E 00000000"));
    tap({595, 331});
    EXPECT_EQ(sent(), hexBytes("0C80 0000000C"));
    receive(order);
    // The 6 comes from the order's 0258, which is 600 in hundredths, and not from the tapped
    // offer, whose price is 001E, or 30.
    EXPECT_EQ(kit.calls, Calls{"vqSdkPay acct Mei A1 6"});
    tap({595, 331});
    EXPECT_TRUE(waits());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Pay, OnlyAPaidPollAsksForThePlayersData) {
    using Poll = std::optional<std::string>;
    // An empty poll, 0 and -1 end the wait without a request; only the order's own text counts as
    // paid.
    for (const Poll& poll : {Poll("0"), Poll("-1"), Poll(), Poll("A1")}) {
        pay(PayKind::Standard);
        kit.payPoll = poll;
        EXPECT_FALSE(waits());
        EXPECT_EQ(sent(), poll == "A1" ? askForPlayer : Bytes());
    }
}

TEST_F(Pay, TheOtherEditionsWaitWhileTheirKitIsBusy) {
    for (const auto& [kind, paidCalls] :
         {std::pair{PayKind::Wuvb, Calls{"initWuvbPay", "wuvbPay 6 Gems 1 A1", "resetPaySuccess"}},
          {PayKind::Qoz, Calls{"gameQozPay 6 Gems 5 Mei 77 A1 "}}}) {
        for (const bool paid : {false, true}) {
            kit.wuvbPaid = paid;
            kit.qozResult = paid ? 0 : 1;
            kit.gameState = paid ? 3 : 4;
            pay(kind);
            EXPECT_TRUE(waits());
            // The result takes effect once the state is back at 0; until then both runs wait.
            kit.gameState = 0;
            EXPECT_FALSE(waits());
            EXPECT_EQ(sent(), paid ? askForPlayer : Bytes());
        }
        // Covers the paid run only, as pay() cleared the calls of the unpaid one.
        EXPECT_EQ(kit.calls, paidCalls);
    }
    pay(PayKind::Velsa);
    EXPECT_EQ(kit.calls, Calls{"buyCommodity 5 6"});
    EXPECT_TRUE(waits());
}

TEST_F(Pay, AMissingKitDoesNotLockTheScreen) {
    kit.hasPayKit = false;
    // With a kit this state would keep the popup waiting.
    kit.gameState = 3;
    for (const PayKind kind : {PayKind::Wuvb, PayKind::Standard, PayKind::Velsa, PayKind::Qoz}) {
        pay(kind);
        EXPECT_FALSE(waits());
    }
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tavik
