// Which cards stand in the line-up, and what they wear.

#include "core/CardRules.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

int cardsIn(const std::array<Place, kPlaceCount>& places) {
    return static_cast<int>(std::ranges::count_if(places, [](const Place& place) { return place.card != 0; }));
}

// A card that moves takes its items along; a newcomer gets those of the card that it pushes out.
void setFormation(Call& call) {
    Role& role = call.role();
    std::array<int, kPlaceCount> cards{};
    for (int& key : cards) {
        key = fromWireKey(call.in.u16());
    }
    std::array<Place, kPlaceCount> places{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == 0) {
            continue;
        }
        require(std::ranges::count(cards, cards[i]) == 1, "A card can stand in one place only.");
        require(itemAt(role.cards, cards[i]).helperOf == 0, "That card is helping another.");
        if (const int earlier = placeOf(role, cards[i])) {
            places[i] = role.places.at(earlier - 1);
        } else if (std::ranges::count(cards, role.places[i].card) == 0) {
            places[i] = role.places[i];
        }
        places[i].card = cards[i];
    }
    require(std::ranges::count(cards, leadingRoleKey(role)) > 0, "Your own hero must stay in the line-up.");
    require(cardsIn(places) <= std::max(getTeamMax(role.level), cardsIn(role.places)), "Your line-up is full.");
    role.places = places;
    announce(role, {EventKind::LineupChanged, cardsIn(places)});
    // The formation screen shows the first-move value, and is rebuilt by the reply after this one.
    replyPlayerUpdate(call);
    replyFormation(call);
}

void takeOff(Role& role, int key) {
    for (Place& place : role.places) {
        std::ranges::replace(place.skills, key, 0);
        std::ranges::replace(place.equipment, key, 0);
    }
}

// Only the slots that change count: an item moved within a card is named twice.
template <std::size_t kSlots>
void readSlots(Call& call, std::array<int, kSlots>& slots, bool (*fits)(const Role&, int key, std::size_t slot)) {
    const std::array<int, kSlots> before = slots;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const int key = fromWireKey(call.in.u16());
        if (key != before[slot]) {
            require(key == 0 || fits(call.role(), key, slot), "That does not go there.");
            takeOff(call.role(), key);
            slots[slot] = key;
        }
    }
}

void setPlaceItems(Call& call) {
    const int number = call.in.u8();
    require(number >= 1 && number <= kPlaceCount && call.role().places.at(number - 1).card != 0,
            "Nobody stands there.");
    Place& place = call.role().places.at(number - 1);
    readSlots(call, place.skills, [](const Role& role, int key, std::size_t) { return role.skills.contains(key); });
    readSlots(call, place.equipment, [](const Role& role, int key, std::size_t slot) {
        return mainStatOf(itemAt(role.equipment, key).id) == static_cast<Stat>(slot + 1);
    });
    replyFormation(call);
}

const Feature kPlaces([](Registry& on) {
    on.request(Request::SetFormation, "u16 u16 u16 u16 u16 u16", setFormation);
    on.request(Request::SetPlaceItems, "u8 u16 u16 u16 u16 u16", setPlaceItems);
});

}  // namespace
}  // namespace tavik::server
