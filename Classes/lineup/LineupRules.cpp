/*
 * Holds the line-up calculations that need no screen: reading fate lists, picking out second
 * attributes, numbering the places in use and counting helper slots. The functions keep no state
 * and work only on their arguments.
 */
#include "lineup/LineupRules.h"

#include <algorithm>
#include <charconv>

namespace tavik {
namespace {

constexpr std::size_t kFateIdDigits = 4;

}  // namespace

std::vector<int> fateIds(std::string_view list) {
    std::vector<int> ids;
    // "0012,0034" has 9 characters, so at most 9 / 4 = 2 ids are read, at offsets 0 and 5. "0"
    // gives 0 / 4 and so no ids at all.
    for (std::size_t at = 0; at < list.size() && ids.size() < list.size() / kFateIdDigits; at += kFateIdDigits + 1) {
        const std::string_view digits = list.substr(at, kFateIdDigits);
        std::from_chars(digits.data(), digits.data() + digits.size(), ids.emplace_back());
    }
    return ids;
}

std::vector<Fate> fatesOf(std::string_view cardList, std::string_view activeList, std::size_t activeRead) {
    std::vector<int> active = fateIds(activeList);
    active.resize(std::min(active.size(), activeRead));
    std::vector<Fate> fates;
    for (const int id : fateIds(cardList)) {
        // Id 0 is what unreadable digits leave behind, so it never counts as active.
        fates.push_back({id, id != 0 && std::ranges::count(active, id) > 0});
    }
    return fates;
}

AttributeKind secondAttribute(int row) {
    return static_cast<AttributeKind>(static_cast<int>(AttributeKind::Critical) + row);
}

std::array<int, kSecondAttributeCount> secondAttributeValues(std::span<const CARDSECONDATTRIBUTE> attributes) {
    std::array<int, kSecondAttributeCount> values{};
    for (const auto& [kind, value] : attributes) {
        if (kind >= secondAttribute(0) && kind < secondAttribute(kSecondAttributeCount)) {
            values[static_cast<int>(kind) - static_cast<int>(secondAttribute(0))] = value;
        }
    }
    return values;
}

std::map<int, FORMATION_PLAYER*> lineupOrder(std::span<FORMATION_PLAYER> places) {
    std::map<int, FORMATION_PLAYER*> order;
    int next = 1;
    for (FORMATION_PLAYER& place : places) {
        if (place.cardId != 0) {
            // With the leading role in the third place in use, the keys become 1, 2, 0, then 3:
            // the leader uses up no number.
            order.emplace(isLeadingRole(place.cardId) ? 0 : next++, &place);
        }
    }
    return order;
}

int helperSlotCount(int quality, int allotted) {
    // The clamp turns a quality below the lowest into 0 slots.
    return std::clamp(std::min(quality - kQualityWhite, allotted), 0, kHelpersPerPlace);
}

}  // namespace tavik
