/*
 * Works out fighting values, power and prices from table rows and a role's items. A card starts
 * from its row, grows with level and stage, and then takes on its training and what the hooks add.
 * A place adds equipment, set bonuses and hooks of its own before the percentages are applied, so
 * these raise everything gathered until then. Power is taken from the finished values and the
 * skills, and a team's power is the sum over its places.
 */
#include "server/services/Power.h"

#include <algorithm>

#include "core/CardRules.h"
#include "server/frame/Registry.h"
#include "server/services/Packs.h"
#include "server/services/Tables.h"
#include "tables/EmboitementXml.h"

namespace tavik::server {
namespace {

constexpr int kPercentPerLevel = 10;
constexpr int kPercentPerStage = 10;
constexpr float kLifePerPower = 3.5F;

// Multiplies in 64 bits, so that a large value does not overflow before the division, which drops
// the fraction: 155 raised by 10 percent is 17050 / 100 = 170.
int raised(int value, int percent) {
    return static_cast<int>(std::int64_t{value} * (100 + percent) / 100);
}

// At level 3, a quality of 2 and a strength of 4 give 15 * 3 * 6 = 270.
int skillPower(const Skill& skill) {
    const SKILLMAPXML& row = skillRow(skill.id);
    return 15 * skill.level * (row.quality + row.strength);
}

void addEquipment(const Role& role, const Place& place, PlaceValues& total) {
    std::map<int, int> piecesOfSet;
    for (const int key : place.equipment) {
        if (key == 0) {
            continue;
        }
        const Equip& equip = itemAt(role.equipment, key);
        total.values[mainStatOf(equip.id)] += equipMainValue(equip);
        for (const auto& [kind, value] : equip.bonuses) {
            total.attributes[kind] += value;
        }
        ++piecesOfSet[equipRow(equip.id).setId];
    }
    // Sets can be judged only once all pieces are counted, hence the second loop.
    for (const auto& [setId, pieces] : piecesOfSet) {
        const auto* bonuses = CEmboitementXml::Get()->findEmboitemenByKey(setId);
        for (const EMBOITEMENTCELL& bonus : bonuses != nullptr ? *bonuses : std::vector<EMBOITEMENTCELL>()) {
            // Each threshold counts on its own: with bonuses at 2 and at 4 pieces, wearing 4 earns
            // both.
            if (pieces >= bonus.piecesNeeded) {
                total.attributes[static_cast<AttributeKind>(bonus.attributeKind)] += bonus.value;
            }
        }
    }
}

// Percentages of one kind have been added up by now and apply once: 10 and 15 turn 200 into 250,
// not into the 253 that two steps would give.
void applyPercentages(PlaceValues& total) {
    const auto apply = [&total](int& value, AttributeKind kind) {
        if (const auto percent = total.attributes.find(kind); percent != total.attributes.end()) {
            value = raised(value, percent->second);
        }
    };
    apply(total.values.attack, AttributeKind::AttackPercent);
    apply(total.values.defence, AttributeKind::DefencePercent);
    apply(total.values.life, AttributeKind::LifePercent);
}

}  // namespace

// Level 1 adds nothing. The stage is applied to the result of the level, with the fraction dropped
// each time: 105 at level 2 and stage 1 becomes 115, then 126.
Values baseValues(int cardId, int level, int stage) {
    const CARDMAPXML& row = cardRow(cardId);
    const auto grown = [&](int value) {
        return raised(raised(value, kPercentPerLevel * (level - 1)), kPercentPerStage * stage);
    };
    return {grown(row.attack), grown(row.defence), grown(row.hp)};
}

Values cardValues(const Role& role, const Card& card) {
    Values values = baseValues(card.id, card.level, card.stage);
    values += card.trained;
    registry().cardValues.run(role, card, values);
    return values;
}

PlaceValues placeValues(const Role& role, const Place& place) {
    if (place.card == 0) {
        return {};
    }
    const Card& card = itemAt(role.cards, place.card);
    // The total starts with a copy of the card's attributes, so adding equipment leaves the card
    // itself unchanged.
    PlaceValues total{cardValues(role, card), card.attributes};
    addEquipment(role, place, total);
    registry().placeValues.run(role, place, total);
    applyPercentages(total);

    const Values& values = total.values;
    // Added rather than assigned, to keep any power that a placeValues hook has put in. An attack
    // of 100, a defence of 50 and a life of 350 add 100 + 50 + 100 = 250.
    total.power += values.attack + values.defence + getRound(static_cast<float>(values.life) / kLifePerPower);
    total.power += skillPower(card.baseSkill);
    for (const int key : place.skills) {
        total.power += key != 0 ? skillPower(itemAt(role.skills, key)) : 0;
    }
    return total;
}

int teamPower(const Role& role) {
    int power = 0;
    for (const Place& place : role.places) {
        power += placeValues(role, place).power;
    }
    return power;
}

// Only cards in the line-up count. One of quality 3 at level 12 adds 10 * 3 + 12 = 42.
int firstMoveValue(const Role& role) {
    int value = 0;
    for (const Place& place : role.places) {
        if (place.card != 0) {
            const Card& card = itemAt(role.cards, place.card);
            value += 10 * cardRow(card.id).quality + card.level;
        }
    }
    return value;
}

// The row's three figures go into a Values so that the main stat can pick one. A base of 50 at
// stage 2 gives 60.
int equipBase(const Equip& equip) {
    const EQUIPMAPXML& row = equipRow(equip.id);
    return raised(Values{row.attack, row.defence, row.hp}[mainStatOf(equip.id)], kPercentPerStage * equip.stage);
}

// At least 1, so that a level still adds something when the table's growth rounds to 0.
int equipGrowth(const Equip& equip) {
    return std::max(1, raised(getRound(equipRow(equip.id).growth), kPercentPerStage * equip.stage));
}

int equipMainValue(const Equip& equip) {
    return equipBase(equip) + (equip.level - 1) * equipGrowth(equip);
}

// The part for levels is 0 at level 1. A price of 100 at stage 1 and level 3 gives 100 * 2 + 10 *
// 3 * 2 = 260.
int equipWorth(const Equip& equip) {
    return equipRow(equip.id).price * (1 + equip.stage) + 10 * equip.level * (equip.level - 1);
}

int goodsPrice(int goodsId) {
    const int quality = goodsRow(goodsId).quality;
    return 50 * quality * quality;
}

}  // namespace tavik::server
