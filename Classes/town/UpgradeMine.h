/*
 * Carries one mine offer, with its cost, hourly output and required level, from the constructor to
 * the popup that init builds.
 */
#pragma once

#include "town/BuildingUpgrade.h"

namespace tavik {

/// Offers the next level of the mine.
class CUpgradeMine : public CBuildingUpgrade {
public:
    CUpgradeMine(std::uint32_t cost, std::uint32_t outputPerHour, std::uint8_t requiredLevel)
        : m_cost(cost), m_outputPerHour(outputPerHour), m_requiredLevel(requiredLevel) {}

    bool init() override;

private:
    void upgrade() override;

    std::uint32_t m_cost;
    std::uint32_t m_outputPerHour;
    // Eight bits wide, so it holds 0 to 255.
    std::uint8_t m_requiredLevel;
};

}  // namespace tavik
