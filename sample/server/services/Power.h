#pragma once

#include <string>

#include "server/services/Role.h"

// What cards, equipment and line-ups are worth in a fight and in coins. None of it is stored.
namespace tavik::server {

struct PlaceValues {
    Values values;
    // The percentages among these are applied to `values` after every feature has had its say.
    Attributes attributes;
    // The active fates: their ids with commas between them, or "0".
    std::string fates = "0";
    int power = 0;
};

// By the table, the level and the stage alone, as for an enemy or a preview.
Values baseValues(int cardId, int level, int stage = 0);
// With its training and the features' cardValues hooks.
Values cardValues(const Role& role, const Card& card);
// With equipment, sets and the features' placeValues hooks. All 0 for an empty place.
PlaceValues placeValues(const Role& role, const Place& place);
int teamPower(const Role& role);
// The side with the higher value moves first.
int firstMoveValue(const Role& role);

// The main value is base + (level - 1) x growth, as the strengthening screen works it out.
int equipBase(const Equip& equip);
int equipGrowth(const Equip& equip);
int equipMainValue(const Equip& equip);

// Sale prices. A skill sells for its experience.
int equipWorth(const Equip& equip);
int goodsPrice(int goodsId);

}  // namespace tavik::server
