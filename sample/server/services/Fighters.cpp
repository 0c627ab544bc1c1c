/*
 * Builds the teams for a fight from a role's line-up, from ready fighters or from a short
 * description of foes. Foes become monsters first and then pass through the overload for ready
 * fighters, which works out who moves first from their quality. A role's team takes that value
 * from the role instead.
 */
#include "server/services/Fighters.h"

#include <algorithm>

#include "server/services/Packs.h"
#include "server/services/Power.h"
#include "server/services/Tables.h"

namespace tavik::server {
namespace {

constexpr int kLevelsPerSkillLevel = 10;

// For leader 7305, indexes 0, 1 and 2 give 7301, 7302 and 7301 again.
int followerOf(int leader, int index) {
    const bool isMonster = leader / 1000 == 7;
    return isMonster ? leader / 100 * 100 + 1 + index % 2 : leader;
}

}  // namespace

// A value of 250 raised by 20 becomes 300. Nothing falls below 1, even at -100 percent or less, so
// a weakened fighter still has life to start with.
Team& Team::raise(const Values& percentages) {
    const auto apply = [](int& value, int percent) {
        value = std::max(1, static_cast<int>(std::int64_t{value} * (100 + percent) / 100));
    };
    for (Fighter& fighter : fighters) {
        apply(fighter.values.attack, percentages.attack);
        apply(fighter.values.defence, percentages.defence);
        apply(fighter.values.life, percentages.life);
    }
    return *this;
}

Fighter fighterAt(const Role& role, int place) {
    const Place& held = role.places.at(place - 1);
    const Card& card = itemAt(role.cards, held.card);
    const PlaceValues total = placeValues(role, held);
    Fighter fighter{.cardId = card.id, .place = place, .values = total.values, .attributes = total.attributes};
    fighter.skills[0] = card.baseSkill;
    // Worn skills keep their position, one after the base skill. A gap stays as a skill with id 0
    // and is not closed up.
    for (std::size_t worn = 0; worn < held.skills.size(); ++worn) {
        if (held.skills[worn] != 0) {
            fighter.skills[1 + worn] = itemAt(role.skills, held.skills[worn]);
        }
    }
    return fighter;
}

Team teamOf(const Role& role) {
    Team team{.firstMove = firstMoveValue(role)};
    for (int place = 1; place <= kPlaceCount; ++place) {
        if (role.places[place - 1].card != 0) {
            team.fighters.push_back(fighterAt(role, place));
        }
    }
    return team;
}

Fighter monster(int cardId, int level, int place, bool boss) {
    Fighter fighter{.cardId = cardId, .place = place, .boss = boss, .values = baseValues(cardId, level)};
    fighter.values.life *= boss ? 2 : 1;
    // A monster of level 40 has its innate skill at level 1 + 40 / 10 = 5.
    fighter.skills[0] = {.id = cardRow(cardId).innateSkillId, .level = 1 + level / kLevelsPerSkillLevel};
    return fighter;
}

Team teamOf(std::vector<Fighter> fighters) {
    Team team{std::move(fighters)};
    for (const Fighter& fighter : team.fighters) {
        // Three fighters of quality 2 make 60.
        team.firstMove += 10 * cardRow(fighter.cardId).quality;
    }
    return team;
}

Team teamOf(const Foes& foes) {
    // The leader stands in the middle of the front row.
    constexpr std::array kPlaces{2, 1, 3, 5, 4, 6};
    std::vector fighters{monster(foes.leader, foes.level, kPlaces[0], foes.boss)};
    // The leader is there even when the count is 0, and a count above kPlaceCount is cut to it.
    // The followers take places 1 and 3 beside the leader before any stands in the back row.
    for (int index = 1; index < std::min(foes.count, kPlaceCount); ++index) {
        fighters.push_back(monster(followerOf(foes.leader, index - 1), foes.level, kPlaces[index]));
    }
    return teamOf(std::move(fighters));
}

}  // namespace tavik::server
