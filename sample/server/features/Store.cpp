// The item store and the prestige shop.

#include <algorithm>

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Sells goods, gear, skills and cards from two fixed tables, one priced in premium currency or
// coins and one in prestige. Each table has a request that lists it and one that buys from it, and
// the purchase looks the offer up again on the server, so the price is never taken from the
// client. Both ways of buying end in the same sale, which takes the payment, hands out the item
// and announces the purchase, so that other features can count it.
struct Offer {
    Item item;
    ItemKind currency;
    int price;
};

// The client finds an offer by its id alone, and shows a price in coins in units of 10,000.
constexpr std::array kOffers{
    Offer{Item::goods(3701), ItemKind::Premium, 20},   Offer{Item::goods(3702), ItemKind::Premium, 100},
    Offer{Item::goods(3712), ItemKind::Premium, 10},   Offer{Item::goods(3711), ItemKind::Premium, 80},
    Offer{Item::goods(3801), ItemKind::Premium, 10},   Offer{Item::goods(3802), ItemKind::Premium, 50},
    Offer{Item::goods(3101), ItemKind::Premium, 30},   Offer{Item::goods(2002), ItemKind::Coins, 10'000},
    Offer{Item::goods(2005), ItemKind::Coins, 50'000}, Offer{Item::goods(3107), ItemKind::Coins, 20'000},
    Offer{Item::equip(1201), ItemKind::Coins, 30'000}, Offer{Item::skill(2101), ItemKind::Coins, 40'000},
    Offer{Item::card(1222), ItemKind::Premium, 150},
};

// The price is paid, while history is only a threshold for the prestige earned: goods 3602 cost
// 100 but need 200 earned.
struct PrestigeOffer {
    Item item;
    int price;
    int history;
};

constexpr std::array kPrestigeOffers{
    PrestigeOffer{Item::goods(3701), 50, 0},       PrestigeOffer{Item::goods(3602), 100, 200},
    PrestigeOffer{Item::skill(2002), 400, 800},    PrestigeOffer{Item::equip(1301), 600, 1200},
    PrestigeOffer{Item::card(3223), 1000, 2000},   PrestigeOffer{Item::goods(2006), 300, 3000},
    PrestigeOffer{Item::equip(2401), 2500, 6000},  PrestigeOffer{Item::skill(3202), 3000, 8000},
    PrestigeOffer{Item::card(1244), 6000, 12'000},
};

void sendOffers(Call& call) {
    CPackage& out = call.reply(Reply::ItemStore);
    for (const Offer& offer : kOffers) {
        out.u8(offer.item.kind).u16(offer.item.id).u8(offer.currency).u32(offer.price);
    }
    // A kind of 0 in place of a further offer ends the list.
    out.u8(0);
}

void sell(Call& call, const Offer& offer, int count, GainSource source) {
    require(count > 0, "Choose at least one.");
    // Multiplied in 64 bits, because the count comes from a u16: 65,535 pieces at 50,000 coins
    // make 3,276,750,000, more than a 32-bit int holds.
    spend(call.role(), offer.currency, std::int64_t{offer.price} * count);
    reward(call, source, {{offer.item.kind, offer.item.id, count}});
    announce(call.role(), {EventKind::ItemBought, offer.item.id, count});
}

void buy(Call& call) {
    const int id = call.in.u16();
    // The request has no kind, so an id may stand only once in kOffers, even across kinds; a
    // second offer with the same id would never be found.
    const auto offer = std::ranges::find_if(kOffers, [id](const Offer& one) { return one.item.id == id; });
    require(offer != kOffers.end(), "That is not for sale.");
    // With this source an open lucky dial counts its tickets again.
    sell(call, *offer, call.in.u16(), GainSource::DialPrize);
}

void sendPrestigeOffers(Call& call) {
    CPackage& out = call.reply(Reply::PrestigeShop);
    for (const PrestigeOffer& offer : kPrestigeOffers) {
        out.u8(offer.item.kind).u16(offer.item.id).u32(offer.price).u32(offer.history);
    }
    out.u8(0);
}

void exchange(Call& call) {
    const auto kind = call.in.read<ItemKind>();
    const int id = call.in.u16();
    // Here the request names the kind too, so goods and a card could share an id in this table.
    const auto offer = std::ranges::find_if(
        kPrestigeOffers, [=](const auto& one) { return one.item.kind == kind && one.item.id == id; });
    require(offer != kPrestigeOffers.end(), "That is not for sale.");
    require(call.role().prestigeEarned >= offer->history, "You have not earned enough fame yet.");
    // Dressed up as a store offer in prestige, so that the check of the count and the order of
    // payment and reward are the same in both shops.
    sell(call, {offer->item, ItemKind::Prestige, offer->price}, call.in.u16(), GainSource::Plain);
}

const Feature kStore([](Registry& on) {
    on.request(Request::ItemStore, "", sendOffers);
    on.request(Request::BuyStoreItem, "u16 u16", buy);
    on.request(Request::PrestigeShop, "", sendPrestigeOffers);
    on.request(Request::BuyPrestigeItem, "u8 u16 u16", exchange);
});

}  // namespace
}  // namespace tavik::server
