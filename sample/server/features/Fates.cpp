// Fates. The table holds nothing but what the player reads, so the rule is taken from those very words: a fate is
// active when every hero that it names is in the line-up, and gives what it says, such as "Attack +10%".

#include <algorithm>
#include <sstream>

#include "lineup/LineupRules.h"
#include "server/Feature.h"
#include "tables/AllotTeamWork.h"

namespace tavik::server {
namespace {

// The last word of a name will do.
bool standsInLineup(const Role& role, const std::string& hero) {
    return std::ranges::any_of(role.places, [&](const Place& place) {
        return place.card != 0 && cardRow(itemAt(role.cards, place.card).id).name.ends_with(hero);
    });
}

bool isActive(const Role& role, const IDALLOTDATA& fate) {
    std::istringstream partners(fate.partners);
    for (std::string hero; std::getline(partners >> std::ws, hero, ',');) {
        if (!standsInLineup(role, hero)) {
            return false;
        }
    }
    return true;
}

void addBonus(const IDALLOTDATA& fate, Attributes& attributes) {
    static const std::map<std::string, AttributeKind> kKinds{{"Attack", AttributeKind::AttackPercent},
                                                             {"Defence", AttributeKind::DefencePercent},
                                                             {"Health", AttributeKind::LifePercent}};
    std::string name;
    int percent = 0;
    std::istringstream(fate.bonus) >> name >> percent;
    if (const auto kind = kKinds.find(name); kind != kKinds.end()) {
        attributes[kind->second] += percent;
    }
}

void addFates(const Role& role, const Place& place, PlaceValues& total) {
    std::string active;
    for (const int id : fateIds(cardRow(itemAt(role.cards, place.card).id).fateIds)) {
        if (const IDALLOTDATA* fate = CCAllotTeamWork::Get()->find(id); fate != nullptr && isActive(role, *fate)) {
            active += (active.empty() ? "" : ",") + std::to_string(id);
            addBonus(*fate, total.attributes);
        }
    }
    total.fates = active.empty() ? kNoFates : active;
}

const Feature kFates([](Registry& on) { on.placeValues(addFates); });

}  // namespace
}  // namespace tavik::server
