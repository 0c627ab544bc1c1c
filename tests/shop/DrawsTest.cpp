/*
 * Opens the card drawing tab with a scripted set of offers, taps them, lets time pass and compares
 * the texts shown and the bytes sent. Countdowns run during every pass, including the half second
 * that tapOffer spends, so the waits depend on the steps before them.
 */
#include "core/Text.h"
#include "data/DrawCaches.h"
#include "data/User.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"

namespace tavik {
namespace {

class Draws : public ConnectedGame {
protected:
    // Copper for 45 is free again in 2 s, silver in 1 h 5 min 30 s; gold is closed; ten cards cost 2800.
    static CPackage offers() {
        // Numbers are hexadecimal: 0F5A is 3930, which is 3600 + 300 + 30 seconds, and 0AF0 is
        // 2800.
        return wire(
            "06A5 04"
            " 01 01 02 002D 03 00000000 00000002 00 'draw1.png'12"
            " 02 01 02 0064 01 00000000 00000F5A 00 'draw2.png'12"
            " 03 00 02 012C 01 00000000 00000009 04 'draw3.png'12"
            " 04 01 02 0AF0 00 00000000 00000000 00 'draw4.png'12");
    }

    void open() {
        scene().shopManage(ShopTab::CardDrawing);
        receive(offers());
    }

    static void tapOffer(int row) {
        tap({110 + 185 * row, 300});
        pass(0.5f);
    }

    static constexpr Point kRecruit{480, 190};
};

TEST_F(Draws, ThePopupShowsTheOffersPriceAndTurnsFreeWithoutTurningOtherClocksBack) {
    open();
    tapOffer(0);
    EXPECT_FALSE(shown("30"));
    tap(kRecruit);
    EXPECT_TRUE(shown(text("J_XSBZWFLQ")));
    EXPECT_TRUE(sent().empty());

    pass(2.8f);
    EXPECT_TRUE(shown(format("C_JRCS", 3, 5)));
    // Silver began at 3930 and over two seconds have passed, so a higher value would mean that its
    // clock had been set back.
    EXPECT_LE(CShopPumpCardData::offerAt(1)->countdown, 3928);
    tap(kRecruit);
    EXPECT_EQ(sent(), hexBytes("06A6 01 01"));

    receive(hexBytes("06A7 01 02 00000258 00"));
    pass(3.3f);
    tap({480, 75});
    EXPECT_TRUE(shown(text("J_LENQUE")));
    EXPECT_FALSE(shown(text("P_QUEDING"))) << "a draw without a card can be closed too";
}

TEST_F(Draws, ThePopupsClockChangesAfterTheLeftoverSecondsAndThenEachMinute) {
    open();
    tapOffer(1);
    // The first wait covers the 30 seconds beyond 01:05, the next a full minute; after the last
    // clock there is nothing to wait for.
    for (const auto& [clock, seconds] : {std::pair{": 01:05", 32.f}, {": 01:04", 60.f}, {": 01:03", 0.f}}) {
        EXPECT_TRUE(shown(text("C_MFSJLQ") + clock)) << clock;
        pass(seconds);
    }
}

TEST_F(Draws, AClosedOfferAndOneWithoutRoomAreRefused) {
    player().cardCount = 91;
    open();
    // The offer arrived with 012C, a price of 300, but a closed offer keeps none.
    EXPECT_EQ(CShopPumpCardData::offerAt(2)->price, 0);
    tapOffer(2);
    EXPECT_TRUE(shown(text("LD_NOTOPEN")));
    tapOffer(3);
    EXPECT_TRUE(shown(text("CARD_PACKAGEFULL")));
    EXPECT_FALSE(shown(text("J_ZHAOMU")));
    tapOffer(1);
    EXPECT_TRUE(shown(text("J_ZHAOMU")));
}

TEST_F(Draws, OffersThatArriveAfterTheFrameHasGoneShowNothing) {
    // Without open() there is no frame to fill.
    receive(offers());
    EXPECT_EQ(scene().getShopForPumpCard(), nullptr);
}

}  // namespace
}  // namespace tavik
