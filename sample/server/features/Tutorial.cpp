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

const Feature kTutorial([](Registry& on) {
    on.request(Request::TutorialStep, "u8", storeStep);
    on.request(Request::GuideState, "u8 u8", storeGuideState);
});

}  // namespace
}  // namespace tavik::server
