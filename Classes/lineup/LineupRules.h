#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "data/Records.h"

namespace tavik {

/// The player levels at which a card's helper slots open.
inline constexpr std::array<int, kHelpersPerPlace> kHelperOpenLevels{10, 20, 40, 60};
/// Messages name helper slot i by the code i + 2.
inline constexpr int kFirstHelperSlotCode = 2;

/// The fate list of a card that has none.
inline constexpr std::string_view kNoFates = "0";
/// How many fates a detail panel has room for.
inline constexpr std::size_t kMostFates = 3;

inline constexpr int kSecondAttributeCount = 9;

struct Fate {
    int id = 0;
    bool active = false;

    bool operator==(const Fate&) const = default;
};

/// The ids of a fate list: four digits each, one character apart.
std::vector<int> fateIds(std::string_view list);
/// A card's fates, each marked if the line-up's list names it among its first `activeRead` ids.
std::vector<Fate> fatesOf(std::string_view cardList, std::string_view activeList,
                          std::size_t activeRead = std::string_view::npos);

/// The second attributes that screens list, from 0.
AttributeKind secondAttribute(int row);
/// Their values in that order. Other kinds are left out, and a later pair replaces an earlier one.
std::array<int, kSecondAttributeCount> secondAttributeValues(std::span<const CARDSECONDATTRIBUTE> attributes);

/// The places in use as the line-up screen counts them: the leading role at 0, the others from 1 in place order.
std::map<int, FORMATION_PLAYER*> lineupOrder(std::span<FORMATION_PLAYER> places);

/// A card has one helper slot for each quality above the lowest, as far as its allotment goes.
int helperSlotCount(int quality, int allotted);

}  // namespace tavik
