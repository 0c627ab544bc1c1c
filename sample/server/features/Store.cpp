// The item store.

#include "server/Feature.h"

namespace tavik::server {
namespace {

struct Offer {
    Item item;
    ItemKind currency;
    int price;
};

// The client finds an offer by its id alone, and shows a price in coins in units of 10,000.
constexpr std::array kOffers{
    Offer{Item::goods(3701), ItemKind::Premium, 20}, Offer{Item::goods(3702), ItemKind::Premium, 100},
    Offer{Item::goods(3711), ItemKind::Premium, 10}, Offer{Item::goods(3712), ItemKind::Premium, 80},
    Offer{Item::goods(3801), ItemKind::Premium, 10}, Offer{Item::goods(3802), ItemKind::Premium, 50},
    Offer{Item::goods(3101), ItemKind::Premium, 30}, Offer{Item::goods(2002), ItemKind::Coins, 10'000},
};

void sendOffers(Call& call) {
    CPackage& out = call.reply(Reply::ItemStore);
    for (const Offer& offer : kOffers) {
        out.u8(offer.item.kind).u16(offer.item.id).u8(offer.currency).u32(offer.price);
    }
    out.u8(0);
}

const Feature kStore([](Registry& on) { on.request(Request::ItemStore, "", sendOffers); });

}  // namespace
}  // namespace tavik::server
