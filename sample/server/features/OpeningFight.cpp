// The fight of the opening story, which a new player fetches with the login and then watches.

#include "battle/rules/FightIds.h"
#include "server/Feature.h"
#include "server/services/Fights.h"

namespace tavik::server {
namespace {

constexpr int kCinderCrown = 14;
constexpr int kCloudDragon = 1244;
constexpr int kEmberFox = 1224;
constexpr int kGoldTiger = 2244;
constexpr int kAshKing = 7403;
constexpr int kCinderBat = 7401;

// Everybody starts at full rage, so that the first round shows what cards can do.
Team enraged(std::vector<Fighter> fighters) {
    for (Fighter& fighter : fighters) {
        fighter.rage = kFullRage;
    }
    return teamOf(std::move(fighters));
}

void sendTeams(Call& call) {
    const Team heroes = enraged({monster(kEmberFox, 60, 1), monster(kCloudDragon, 80, 2), monster(kGoldTiger, 60, 3)});
    Team foes = enraged({monster(kCinderBat, 50, 1), monster(kAshKing, 40, 2, true), monster(kCinderBat, 50, 3)});
    foes.firstMove = firstMoveValue(call.role()) - 1;  // the banners compare it with the player's own
    startFight(call, {.type = FightType::Opening, .scene = kCinderCrown, .own = heroes, .enemy = foes});
}

bool asksForIt(Session& /*session*/, CPackage& request) {
    return request.u32() == 0;
}

const Feature kOpeningFight([](Registry& on) { on.requestIf(Request::StageFight, "u32", asksForIt, sendTeams); });

}  // namespace
}  // namespace tavik::server
