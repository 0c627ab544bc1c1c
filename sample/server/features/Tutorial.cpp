// How far the player has been guided.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// A later step would lock the town.
constexpr int kLastStep = 16;

// No reply: the client takes a message with this id as the order to start a fight.
void storeStep(Call& call) {
    const int step = call.in.u8();
    if (step <= kLastStep) {
        call.role().tutorialStep = step;
    }
}

void storeGuideState(Call& call) {
    call.role().guideState = call.in.read<GuideState>();
}

// A step is stored as its fight starts. A player who leaves in mid-fight misses the drop that the next lesson needs,
// and the overlay would let them do nothing else.
void makeUpForMissedDrops(Role& role) {
    constexpr int kWeaponLesson = 10;
    constexpr int kFeedingLesson = 13;
    constexpr int kShortSword = 1101;
    constexpr int kMoonCake = 2002;
    const bool hasWeapon = keyOf(role.equipment, kShortSword) != 0;
    if (role.tutorialStep == kWeaponLesson && !hasWeapon) {
        grantOne(role, Item::equip(kShortSword));
    }
    const bool hasEaten = role.cards.at(leadingRoleKey(role)).level > 1;
    if (role.tutorialStep == kFeedingLesson && !hasEaten && countGoods(role, kMoonCake) == 0) {
        grantOne(role, Item::goods(kMoonCake));
    }
}

const Feature kTutorial([](Registry& on) {
    on.request(Request::TutorialStep, "u8", storeStep);
    on.request(Request::GuideState, "u8 u8", storeGuideState);
    on.login(makeUpForMissedDrops);
});

}  // namespace
}  // namespace tavik::server
