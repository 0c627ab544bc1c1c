/*
 * Receives the shop's draw offers and the cards that a draw brings. The offers are cached first; a
 * later draw reply updates the free draws and countdown of the matching offer, puts the cards into
 * the backpack and lists them for display. Both replies check for an overrun before storing a
 * record.
 */
#include "data/DrawCaches.h"

#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "net/Package.h"

namespace tavik {
namespace {

CShopPumpCardInfo readOffer(CPackage& in) {
    CShopPumpCardInfo offer;
    offer.kind = in.read<DrawKind>();
    offer.enabled = in.flag();
    offer.currency = in.read<DrawCurrency>();
    offer.price = in.u16();
    offer.freeDraws = in.u8();
    offer.spareValue = in.i32();
    offer.countdown = in.i32();
    offer.goldCounter = in.u8();
    offer.picture = in.text(kIconWidth);
    // A disabled offer still carries all its fields on the wire, so they are read first and
    // cleared afterwards. With 0 free draws, isFree() is then false.
    if (!offer.enabled) {
        offer.price = offer.freeDraws = offer.spareValue = offer.countdown = 0;
    }
    return offer;
}

}  // namespace

CShopPumpCardInfo* CShopPumpCardData::offerAt(int row) {
    auto& offers = instance()->offers;
    // The pointer leads into the vector and is good only until the offers are refilled. With 3
    // offers, rows 0 to 2 are valid.
    return row >= 0 && row < std::ssize(offers) ? &offers[row] : nullptr;
}

CCShopAllData* CCShopAllData::Get() {
    static CCShopAllData result;
    return &result;
}

void CAppDataRecive::recShopPumpCardData(CPackage& in) {
    auto& offers = CShopPumpCardData::forceInstance()->offers;
    for (int left = in.u8(); left > 0; --left) {
        CShopPumpCardInfo offer = readOffer(in);
        if (!in.overrun()) {
            offers.push_back(std::move(offer));
        }
    }
}

void CAppDataRecive::recPumpCardGainData(CPackage& in) {
    constexpr int kCardFollows = 1;
    CCShopAllData& result = *CCShopAllData::Get();
    result.releaseSpace();

    const auto kind = in.read<DrawKind>();
    const int freeDraws = in.u8();
    const int countdown = in.i32();
    for (CShopPumpCardInfo& offer : CShopPumpCardData::instance()->offers) {
        // Only copper, silver and gold offers are updated; after a ten-card or friendship draw the
        // offers stay as they were.
        if (offer.kind == kind && kind <= DrawKind::Gold) {
            offer.freeDraws = freeDraws;
            offer.countdown = countdown;
        }
    }

    // A 1 stands before each card, and any other value ends the list.
    while (in.u8() == kCardFollows) {
        const int key = in.u16();
        CARDDATA card = readCard(in);
        if (in.overrun()) {
            return;
        }
        card.key = key;
        inputDataToCardPackage(card, key, true);
        result.getCARDSHOPLIST().push_back(
            {card.name, card.quality, card.pictureName, card.stage, card.vocation, card.maxQuality});
    }
}

}  // namespace tavik
