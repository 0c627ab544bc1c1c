#pragma once

#include <cstdint>

#include "server/services/Role.h"

// A role's counters. Spending more than there is refuses the request.
namespace tavik::server {

// The currencies are coins, premium, prestige and friendship.
void earn(Role& role, ItemKind currency, std::int64_t amount);
void spend(Role& role, ItemKind currency, std::int64_t amount);

inline void spendCoins(Role& role, std::int64_t amount) {
    spend(role, ItemKind::Coins, amount);
}

inline void spendPremium(Role& role, std::int64_t amount) {
    spend(role, ItemKind::Premium, amount);
}

// Both can pass their full mark, up to the 255 that the wire can carry. They return what was added.
int addStamina(Role& role, int amount);
int addEnergy(Role& role, int amount);
void spendStamina(Role& role, int amount);
void spendEnergy(Role& role, int amount);

}  // namespace tavik::server
