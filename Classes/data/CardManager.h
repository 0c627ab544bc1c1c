#pragma once

#include <array>

#include "data/Records.h"

namespace tavik {

/// The six places of the player's line-up.
class CCardManager {
public:
    static CCardManager* Get();

    /// Place 1 to 6; null for any other number.
    FORMATION_PLAYER* GetFormation(int place);
    std::array<FORMATION_PLAYER, kPlaceCount>& places() { return m_places; }
    /// The first place that holds this card key, or null.
    FORMATION_PLAYER* placeOfCard(int cardKey);
    /// How many places hold a card.
    int GetFightNumber() const;

    /// Empties the places. Their fates, power and helper keys stay until a reply names them again.
    void Initialise();

private:
    CCardManager() { Initialise(); }

    std::array<FORMATION_PLAYER, kPlaceCount> m_places;
};

}  // namespace tavik
