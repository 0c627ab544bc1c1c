#pragma once

#include <cstdint>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct STOREDATA {
    ItemKind type = ItemKind::None;
    int goodsId = 0;
    ItemKind currency = ItemKind::Coins;  // anything but Premium means coins
    std::uint32_t price = 0;

    bool costsPremium() const { return currency == ItemKind::Premium; }
    // How many pieces the player's money buys, up to the most that one request can carry.
    int affordable() const;
};

// The item store's offers, which other screens sell from too.
class CStoreData {
public:
    static CStoreData* Get();

    const std::vector<STOREDATA>& GetTollPack() const { return m_offers; }
    // The first offer with that id, whatever its type, or null. Good until the next list arrives.
    const STOREDATA* find(int goodsId) const;

    void copyPackage(CPackage& in);
    void freePackage() { m_offers.clear(); }

private:
    std::vector<STOREDATA> m_offers;
};

}  // namespace tavik
