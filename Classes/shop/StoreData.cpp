/*
 * Holds the last list of offers received, in one object shared by the whole program, and works out
 * how many pieces the player can pay for.
 */
#include "shop/StoreData.h"

#include <algorithm>
#include <limits>

#include "data/User.h"
#include "net/Package.h"

namespace tavik {

int STOREDATA::affordable() const {
    // The purchase request carries the count in 16 bits. With 1000 coins and a price of 300 the
    // result is 3; a price of zero gives this limit and avoids the division.
    constexpr std::uint32_t kMost = std::numeric_limits<std::uint16_t>::max();
    const std::uint32_t money = costsPremium() ? player().premium : player().coins;
    return static_cast<int>(price == 0 ? kMost : std::min(money / price, kMost));
}

CStoreData* CStoreData::Get() {
    static CStoreData data;
    return &data;
}

const STOREDATA* CStoreData::find(int goodsId) const {
    const auto found = std::ranges::find(m_offers, goodsId, &STOREDATA::goodsId);
    return found != m_offers.end() ? &*found : nullptr;
}

void CStoreData::copyPackage(CPackage& in) {
    m_offers = in.list<ItemKind>([&in](ItemKind type) {
        // The list has already read the type; the other fields must be read in exactly this order.
        STOREDATA offer{type};
        offer.goodsId = in.u16();
        offer.currency = in.read<ItemKind>();
        offer.price = in.u32();
        return offer;
    });
}

}  // namespace tavik
