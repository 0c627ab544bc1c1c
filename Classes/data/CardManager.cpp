/*
 * Gives shared access to the fixed line-up by place number, by card key or as a whole. The
 * look-ups return pointers into the one array, so a change made through them is seen by every
 * caller.
 */
#include "data/CardManager.h"

#include <algorithm>

namespace tavik {

CCardManager* CCardManager::Get() {
    static CCardManager manager;
    return &manager;
}

FORMATION_PLAYER* CCardManager::GetFormation(int place) {
    return place >= 1 && place <= kPlaceCount ? &m_places[static_cast<std::size_t>(place - 1)] : nullptr;
}

FORMATION_PLAYER* CCardManager::placeOfCard(int cardKey) {
    const auto found = std::ranges::find(m_places, cardKey, &FORMATION_PLAYER::cardKey);
    return found == m_places.end() ? nullptr : &*found;
}

int CCardManager::GetFightNumber() const {
    return static_cast<int>(std::ranges::count_if(m_places, [](const auto& place) { return place.cardId != 0; }));
}

void CCardManager::Initialise() {
    int number = 0;
    for (auto& place : m_places) {
        // The new value is complete before it is assigned, so the old fields can still be read
        // here; fields not named fall back to their defaults.
        place = {.place = ++number,
                 .helperKeys = place.helperKeys,
                 .power = place.power,
                 .allotIds = place.allotIds,
                 .extraValue = place.extraValue};
    }
}

}  // namespace tavik
