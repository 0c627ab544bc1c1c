/*
 * Adds to and takes from a role's counters within fixed bounds. Gains are cut off at a ceiling,
 * while spending is all or nothing and is refused before the balance changes. A currency is first
 * turned into a reference to the role's own field, so the shared helpers change the role directly.
 */
#include "server/services/Purse.h"

#include <algorithm>

#include "server/frame/Refusal.h"
#include "server/services/Events.h"

namespace tavik::server {
namespace {

constexpr int kLargestSum = 2'000'000'000;
constexpr int kLargestByte = 255;

struct Account {
    int& balance;
    std::string_view shortage;
};

Account accountOf(Role& role, ItemKind currency) {
    switch (currency) {
        case ItemKind::Coins: return {role.coins, "Not enough coins."};
        case ItemKind::Premium: return {role.premium, "Not enough gems."};
        case ItemKind::Prestige: return {role.prestige, "Not enough fame."};
        case ItemKind::Friendship: return {role.friendship, "Not enough friendship points."};
        default: refuse("That is not a currency.");
    }
}

// A negative amount adds nothing, and a value already past the ceiling stays as it is. With 250 of
// 255, a gain of 10 adds 5 and returns 5.
int add(int& value, std::int64_t amount, int most) {
    const auto added = static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::max(0, most - value)));
    value += added;
    return added;
}

// Negative amounts are refused too, as subtracting one would raise the balance.
void take(Account account, std::int64_t amount) {
    require(amount >= 0 && amount <= account.balance, account.shortage);
    account.balance -= static_cast<int>(amount);
}

}  // namespace

void earn(Role& role, ItemKind currency, std::int64_t amount) {
    add(accountOf(role, currency).balance, amount, kLargestSum);
    if (currency == ItemKind::Prestige) {
        // Spending leaves this total alone, so it keeps counting what was earned.
        add(role.prestigeEarned, amount, kLargestSum);
    }
}

void spend(Role& role, ItemKind currency, std::int64_t amount) {
    take(accountOf(role, currency), amount);
    // A spend of 0 goes through but is not announced.
    if (amount > 0 && (currency == ItemKind::Coins || currency == ItemKind::Premium)) {
        const EventKind kind = currency == ItemKind::Coins ? EventKind::CoinsSpent : EventKind::PremiumSpent;
        announce(role, {kind, 0, static_cast<int>(amount)});
    }
}

int addStamina(Role& role, int amount) {
    return add(role.stamina, amount, kLargestByte);
}

int addEnergy(Role& role, int amount) {
    return add(role.energy, amount, kLargestByte);
}

void spendStamina(Role& role, int amount) {
    take({role.stamina, "Not enough stamina."}, amount);
}

void spendEnergy(Role& role, int amount) {
    take({role.energy, "Not enough energy."}, amount);
}

}  // namespace tavik::server
