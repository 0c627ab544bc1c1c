/*
 * Sets up a battle by hand. card() feeds teams(), which builds the team. script() and
 * scriptRoundEnd() append to the shared fight state, so their steps queue in the order of the
 * calls. start() then hands the team to the scene and opens the fight.
 */
#include "support/StagedFight.h"

#include "battle/RunningFight.h"
#include "core/MainScene.h"

namespace tavik::staged {

TEAMDATA card(int slot, int cardId) {
    // Full and base health are equal, and fields not named here keep their defaults.
    return {.cardId = cardId,
            .slot = slot,
            .type = professionOf(cardId),
            .maxHp = 1000,
            .baseHp = 1000,
            .baseAttack = 100,
            .attackPercent = 100,
            .defencePercent = 100};
}

std::shared_ptr<CFightCardTeamData> teams(FightType type, const std::vector<TEAMDATA>& cards) {
    auto team = std::make_shared<CFightCardTeamData>();
    team->fightType = type;
    team->sceneId = 11;
    for (const TEAMDATA& each : cards) {
        team->addCard(each);
    }
    return team;
}

std::shared_ptr<CFightCardTeamData> fullField(FightType type) {
    std::vector<TEAMDATA> cards;
    int slot = 0;
    // Slots count from 1 in list order, so 2224 stands in slot 1 and 4234 in slot 12.
    for (const int cardId : {2224, 1212, 3223, 1224, 1233, 4222, 2222, 3244, 3211, 1222, 2243, 4234}) {
        cards.push_back(card(++slot, cardId));
    }
    return teams(type, cards);
}

DEFENDCARD hit(int slot, std::uint32_t value, int effectId) {
    return {.slot = slot, .hit = true, .value = value, .effectId = effectId};
}

void script(const CARDATTACK& action) {
    // The action and its queued step belong together, so each call adds exactly one of both.
    fight().serverAttackList.push_back({action});
    fight().queueStep(action.attacker);
}

void scriptRoundEnd(const DOTCOUNT& result) {
    fight().allDots.push_back({{result.slot, result}});
    // This marker takes the place of an attacker's slot in the queue.
    fight().queueStep(kRoundEndStep);
}

void start(std::shared_ptr<CFightCardTeamData> team, FightMode mode) {
    // The team goes in first, as replaceFight() is told only the mode.
    scene().setFightCardTeamData(std::move(team));
    scene().replaceFight(mode);
}

}  // namespace tavik::staged
