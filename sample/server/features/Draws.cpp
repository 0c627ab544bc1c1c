// Drawing cards.

#include <algorithm>

#include "data/DrawCaches.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Sells random hero cards through the offers of one table, which holds their prices, waiting times
// and odds. A draw is checked against that table, then charge either uses up a free draw or takes
// the price, and then each card gets a quality and a random hero of that quality. The role's Draws
// record keeps what is free, when it is free again, and how far the next sure purple gold draw is.
// It must be charged before the reply begins, since the reply tells the new free draws and
// countdown.
constexpr int kFreeCopperDraws = 5;

struct Offer {
    DrawKind kind;
    std::string_view picture;
    int price;
    // After a free draw; 0 for an offer that is never free.
    int coolDown;
    // The usual quality, and the chances in percent of the next one and the one after.
    int quality;
    int oneBetter;
    int twoBetter;

    bool costsFriendship() const { return kind == DrawKind::Friendship; }
};

constexpr std::array<Offer, 5> kOffers{{
    {DrawKind::Copper, "draw1.png", 30, 10 * kMinute, kQualityWhite, 35, 8},
    {DrawKind::Silver, "draw2.png", 100, kDay, kQualityGreen, 35, 5},
    {DrawKind::Gold, "draw3.png", 300, 2 * kDay, kQualityBlue, 12, 0},
    {DrawKind::TenCards, "draw4.png", 2800, 0, kQualityBlue, 12, 0},
    {DrawKind::Friendship, "draw5.png", 100, 0, kQualityWhite, 35, 8},
}};

struct Draws {
    static constexpr auto kName = "draws";

    int freeCopper = kFreeCopperDraws;
    std::map<DrawKind, Time> readyAt;
    // The gold draws before the one that is sure to be purple. A player's first is.
    int goldCounter = 0;

    void fields(Fields& f) { f("freeCopper", freeCopper)("readyAt", readyAt)("goldCounter", goldCounter); }

    // Says nothing about the waiting time: an offer with a cool-down counts as 1 even while it
    // cools. Whoever wants to know if a draw is free now must ask countdown too, as charge does.
    int freeDraws(const Offer& offer) const {
        return offer.kind == DrawKind::Copper ? freeCopper : int{offer.coolDown > 0};
    }

    // An offer without an entry has not been drawn free yet, and is ready at once.
    int countdown(const Offer& offer) const {
        const auto found = readyAt.find(offer.kind);
        return found != readyAt.end() ? secondsUntil(found->second) : 0;
    }
};

int rollQuality(const Offer& offer) {
    const int roll = randomInt(1, 100);
    // The two chances are stacked from the low end of one roll. For copper, 1 to 8 gives two steps
    // up, 9 to 43 one step, and 44 to 100 the usual quality.
    return offer.quality + int{roll <= offer.oneBetter + offer.twoBetter} + int{roll <= offer.twoBetter};
}

int randomHero(int quality) {
    std::vector<int> heroes;
    for (const auto& [id, card] : CCardMapXML::Get()->GetList()) {
        // Cards without a profession are not heroes to be drawn.
        if (professionOf(card.id) != Profession::None && card.quality == quality) {
            heroes.push_back(card.id);
        }
    }
    require(!heroes.empty(), "There is nobody to recruit.");
    return pick(heroes);
}

void sendOffers(Call& call) {
    const Draws& draws = call.role().state<Draws>();
    CPackage& out = call.reply(Reply::DrawOffers).u8(kOffers.size());
    for (const Offer& offer : kOffers) {
        out.u8(offer.kind).u8(true).u8(offer.costsFriendship() ? DrawCurrency::Friendship : DrawCurrency::Premium);
        out.u16(offer.price).u8(draws.freeDraws(offer)).i32(offer.coolDown).i32(draws.countdown(offer));
        out.u8(offer.kind == DrawKind::Gold ? draws.goldCounter : 0).text(offer.picture, kIconWidth);
    }
}

void charge(Role& role, const Offer& offer) {
    Draws& draws = role.state<Draws>();
    if (draws.freeDraws(offer) == 0 || draws.countdown(offer) > 0) {
        // A paid draw leaves the free draws and the countdown as they were.
        return spend(role, offer.costsFriendship() ? ItemKind::Friendship : ItemKind::Premium, offer.price);
    }
    // Before the next test, so that the last free copper draw of the day starts no countdown: 5
    // becomes 4 and waits ten minutes, 1 becomes 0 and does not.
    draws.freeCopper -= int{offer.kind == DrawKind::Copper};
    if (draws.freeDraws(offer) > 0) {
        draws.readyAt[offer.kind] = now() + offer.coolDown;
    }
}

void draw(Call& call) {
    const auto kind = call.in.read<DrawKind>();
    const int count = call.in.u8();
    const auto offer = std::ranges::find(kOffers, kind, &Offer::kind);
    require(offer != kOffers.end() && count == cardsDrawnBy(kind), "There is no such draw.");
    Role& role = call.role();
    charge(role, *offer);

    Draws& draws = role.state<Draws>();
    // Must be read before the counter moves on below.
    const bool lastIsPurple = kind == DrawKind::TenCards || (kind == DrawKind::Gold && draws.goldCounter == 0);
    if (kind == DrawKind::Gold) {
        draws.goldCounter = goldCounterAfterDraw(draws.goldCounter);
    }
    CPackage& out = call.reply(Reply::CardsDrawn).u8(kind).u8(draws.freeDraws(*offer)).i32(draws.countdown(*offer));
    for (int n = 1; n <= count; ++n) {
        // In a draw of ten, the first nine are rolled and the last is purple.
        const int id = randomHero(lastIsPurple && n == count ? kQualityPurple : rollQuality(*offer));
        const int key = grantOne(role, Item::card(id));
        write(out.u8(true).u16(key), role, role.cards.at(key));
        announce(role, {EventKind::CardDrawn, id});
    }
    out.u8(false);
}

const Feature kDraws([](Registry& on) {
    on.request(Request::DrawOffers, "", sendOffers);
    on.request(Request::DrawCards, "u8 u8", draw);
    // The countdowns and the gold counter run on over midnight.
    on.newDay([](Role& role) { role.state<Draws>().freeCopper = kFreeCopperDraws; });
});

}  // namespace
}  // namespace tavik::server
