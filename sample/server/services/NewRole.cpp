/*
 * Creates the roles of players and of invented opponents. Both kinds start from the same basic
 * role with its leading card in the second place, and then get a line-up or a companion. The level
 * has to be set before a line-up is built, because it decides how many places are open and how
 * strong the cards and equipment are. Registered features add their part after that, and a patch
 * from the settings comes last, so it overrides all the rest.
 */
#include "server/services/NewRole.h"

#include <algorithm>
#include <utility>

#include "core/CardRules.h"
#include "server/frame/Json.h"
#include "server/frame/Registry.h"
#include "server/frame/World.h"
#include "server/services/Gains.h"
#include "server/services/Packs.h"
#include "server/services/Tables.h"
#include "tables/MainTownData.h"

namespace tavik::server {
namespace {

constexpr int kFirstTutorialStep = 1;
constexpr int kStartingCoins = 10'000;
constexpr int kStartingPremium = 100;
constexpr int kCompanionCard = 1222;
// The tutorial points at these places, and leaves the third for the first card drawn.
constexpr int kCompanionPlace = 1;
constexpr int kLeadingRolePlace = 2;

constexpr int kVeteranLevel = 40;
constexpr int kVeteranVipLevel = 3;
constexpr int kVeteranPoints = 5000;
constexpr int kVeteranStack = 50;
// Enough for several pages and for scrolling, with room left for gains.
constexpr std::size_t kVeteranCards = 60;
constexpr std::size_t kVeteranPieces = 36;
constexpr std::size_t kVeteranStacks = 80;

// The tens stay and the last digit is doubled: figure 12 gives 6000 + 10 + 4 = 6014.
int leadingRoleCard(int figure) {
    return 6000 + figure / 10 * 10 + figure % 10 * 2;
}

// The ids of a table's rows that pass the test, best quality first.
template <class Table, class Test>
std::vector<int> idsOf(Test passes) {
    // One pass over the table for each quality, so rows of equal quality keep the table's order.
    // Callers rely on the first id being among the best.
    std::vector<int> ids;
    for (int quality = kQualityGold; quality >= kQualityWhite; --quality) {
        for (const auto& [id, row] : Table::Get()->GetList()) {
            if (row.quality == quality && passes(row)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

std::vector<int> heroesUpTo(int quality) {
    return idsOf<CCardMapXML>([quality](const CARDMAPXML& row) {
        return professionOf(row.id) != Profession::None && row.quality <= quality;
    });
}

Role& startRole(const std::string& name, int figure) {
    Role& role = addRole();
    role.name = name;
    role.figure = figure;
    // Set to today so that the first catchUp does not take the role's first day for a new one.
    role.day = today();
    role.coins = kStartingCoins;
    role.premium = kStartingPremium;
    role.stamina = kMaxStamina;
    role.energy = kMaxEnergy;
    // Regaining is counted from the creation of the role.
    role.staminaRegainedAt = role.energyRegainedAt = now();
    role.tutorialStep = kFirstTutorialStep;
    role.openedArea = kFirstCommonArea;
    // Uses the VIP level, which is still that of a fresh role; makeVeteran calls it again after
    // raising it.
    resetDailyUses(role);
    role.places[kLeadingRolePlace - 1].card = grantOne(role, Item::card(leadingRoleCard(figure)));
    return role;
}

void skipGuides(Role& role, int level) {
    role.level = level;
    role.tutorialStep = 0;
    role.guideState = GuideState::HolyDone;
}

// The ids come best first, so the front one is the best piece allowed for that stat. At role level
// 40 it is raised to level 21. A stat without a fitting piece leaves its slot as it was.
void equip(Role& role, Place& place, int quality) {
    for (const Stat stat : {Stat::Attack, Stat::Defence, Stat::Life}) {
        const std::vector<int> ids = idsOf<CEquipMapXML>(
            [&](const EQUIPMAPXML& row) { return mainStatOf(row.id) == stat && row.quality <= quality; });
        if (!ids.empty()) {
            const int key = grantOne(role, Item::equip(ids.front()));
            role.equipment[key].level = role.level / 2 + 1;
            place.equipment[static_cast<std::size_t>(stat) - 1] = key;
        }
    }
}

// Fills the open places with heroes of different families, going round the professions.
void buildLineup(Role& role, int quality) {
    const std::vector<int> heroes = heroesUpTo(quality);
    std::set<int> families;
    for (int index = 0; index < getTeamMax(role.level); ++index) {
        Place& place = role.places[index];
        // At level 40 the places ask for professions 3, 4, 1, 2 and so on. The level shifts the
        // start, so line-ups of neighbouring levels begin with different professions.
        const auto wanted = static_cast<Profession>((index + role.level + 2) % 4 + 1);
        const auto hero = std::find_if(heroes.begin(), heroes.end(), [&](int id) {
            return professionOf(id) == wanted && !families.contains(cardRow(id).vocation);
        });
        // A card already in place, such as the leading one, is kept. When no hero of the wanted
        // profession is left, the place stays empty.
        if (place.card == 0 && hero != heroes.end()) {
            place.card = grantOne(role, Item::card(*hero));
        }
        if (place.card != 0) {
            Card& card = role.cards[place.card];
            // Held one below what getCardLvBuyStage gives for the card's quality at stage 0,
            // however high the role's level is.
            card.level = std::min(role.level, getCardLvBuyStage(cardRow(card.id).quality, 0) - 1);
            // Done for kept cards too, but a family is barred only from the places after this one.
            families.insert(cardRow(card.id).vocation);
        }
    }
    equip(role, role.places[kLeadingRolePlace - 1], quality);
}

// Spread over all the ids, and two of each, since advancing takes a twin.
void grantPairs(Role& role, ItemKind kind, const std::vector<int>& ids, std::size_t pieces) {
    // With 36 pieces and 90 ids, the 18 pairs take positions 0, 5, 10 and so on up to 85. With
    // fewer ids than pairs some ids come up more than once, and an empty list grants nothing.
    for (std::size_t pair = 0; pair < pieces / 2 && !ids.empty(); ++pair) {
        grantOne(role, {kind, ids[pair * ids.size() / (pieces / 2)], 2});
    }
}

void fillPacks(Role& role) {
    const auto any = [](const auto&) { return true; };
    // The cards of the line-up count towards the total: six of them leave 54, or 27 pairs. The
    // subtraction is unsigned, so the role must not hold more than kVeteranCards by now.
    grantPairs(role, ItemKind::Card, heroesUpTo(kQualityGold), kVeteranCards - role.cards.size());
    grantPairs(role, ItemKind::Equip, idsOf<CEquipMapXML>(any), kVeteranPieces);

    // Skills that some card is born with are kept out of the skill pack.
    std::set<int> innate;
    for (const auto& [id, card] : CCardMapXML::Get()->GetList()) {
        innate.insert(card.innateSkillId);
    }
    const auto wearable = [&innate](const SKILLMAPXML& row) { return row.id >= 2000 && !innate.contains(row.id); };
    grantPairs(role, ItemKind::Skill, idsOf<CSkillMapXML>(wearable), kVeteranPieces);

    for (const auto& [id, goods] : CPropsMapXML::Get()->GetList()) {
        const Pack<Goods>& pack = packFor(role, id);
        // Packs are told apart by address. The size is read anew for each id, so a pack takes no
        // more kinds once it holds kVeteranStacks.
        if (&pack != &role.chips && pack.size() < kVeteranStacks) {
            grantOne(role, Item::goods(id, kVeteranStack));
        }
    }
}

// The level is at least 40, and higher if a town function needs it, so that everything in the town
// is open.
void makeVeteran(Role& role) {
    int level = kVeteranLevel;
    for (const auto& [id, function] : CMainTownData::Get()->GetList()) {
        level = std::max<int>(level, function.level);
    }
    skipGuides(role, level);
    role.coins = 5'000'000;
    role.premium = 10'000;
    role.friendship = role.prestige = role.prestigeEarned = kVeteranPoints;
    role.vipLevel = kVeteranVipLevel;
    // Has to follow the VIP level, which raises the daily uses from 3 to 6.
    resetDailyUses(role);
    // Goes before the packs are filled, since fillPacks measures the room that the line-up has
    // left.
    buildLineup(role, kQualityPurple);
    fillPacks(role);
}

}  // namespace

NewRoleSettings& newRoleSettings() {
    // One instance for the whole program: what a caller changes here applies to the roles created
    // afterwards.
    static NewRoleSettings settings;
    return settings;
}

Role& createRole(const std::string& name, int figure) {
    NewRoleSettings& settings = newRoleSettings();
    Role& role = startRole(name, figure);
    if (settings.veteran) {
        makeVeteran(role);
    } else {
        role.places[kCompanionPlace - 1].card = grantOne(role, Item::card(kCompanionCard));
    }
    // Runs for both kinds of player role, and ahead of the veteran work, which can build on what
    // it set up.
    registry().newRole.run(role);
    if (settings.veteran) {
        registry().veteran.run(role);
    }
    if (!settings.patch.empty()) {
        // The patch is taken out of the settings as it is used, so it applies to one role only,
        // whereas the veteran setting stays.
        patchRole(role, std::exchange(settings.patch, {}));
    }
    return role;
}

// An invented role of level 45 gets VIP level 4, 2 * 45 * 45 = 4050 prestige and cards up to three
// qualities above green, though never above purple.
Role& inventRole(const std::string& name, int figure, int level) {
    Role& role = startRole(name, figure);
    role.invented = true;
    skipGuides(role, level);
    role.vipLevel = level / 10;
    role.prestige = role.prestigeEarned = 2 * level * level;
    buildLineup(role, std::min(kQualityGreen + level / 15, kQualityPurple));
    registry().newRole.run(role);
    registry().invented.run(role);
    return role;
}

// Merges the patch into the role's saved form and loads the result into a blank role, so nothing
// of the old state remains that the merged text lacks. The role stays the same object, but
// references into its packs do not survive this. The final check looks at the role as saved after
// loading, and so at what it really took over from the patch.
void patchRole(Role& role, std::string_view patch) {
    const std::string patched = json::merged(json::save(role), patch);
    role = Role();
    json::load(role, patched);
    json::requireMembers(json::save(role), patch);
}

}  // namespace tavik::server
