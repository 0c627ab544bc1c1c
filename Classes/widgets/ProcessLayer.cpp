/*
 * Keeps one spinner above the running scene while a reply is awaited. instance makes it and starts
 * the countdown, freeInstance takes it down, and purge does so after the time-out, once the
 * connection is abandoned, and then prompts. The spinner and the dragon's last angle lie in
 * lasting storage, so the next dragon starts where this one stopped.
 */
#include "widgets/ProcessLayer.h"

#include "core/Game.h"
#include "core/Ui.h"
#include "engine/Director.h"
#include "engine/Lasting.h"
#include "net/Connecter.h"
#include "widgets/LoadTips.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kSpinnerZ = 19880;
constexpr int kDragonTag = 1988;
constexpr float kTimeOutSeconds = 15;

struct Spinner {
    Ref<CProcessLayer> layer;
    // Carried over, so that the dragon turns evenly through a chain of requests.
    int dragonDegrees = 0;
};

}  // namespace

CProcessLayer* CProcessLayer::current() {
    return lasting<Spinner>().layer;
}

CProcessLayer* CProcessLayer::instance() {
    Ref<CProcessLayer>& layer = lasting<Spinner>().layer;
    if (!layer) {
        layer = createNode<CProcessLayer>();
        if (Scene* scene = director().getRunningScene()) {
            layer->waitToDelByTime(kTimeOutSeconds);
            scene->addChild(layer, kSpinnerZ);
        }
    }
    return layer;
}

void CProcessLayer::freeInstance() {
    Spinner& spinner = lasting<Spinner>();
    // The pointer is cleared before the layer goes, so current already gives null during the
    // removal; the local Ref holds the layer until the end.
    if (const Ref<CProcessLayer> layer = std::exchange(spinner.layer, nullptr)) {
        if (layer->m_dragon) {
            // A dragon at 450 degrees is stored as 90.
            spinner.dragonDegrees = static_cast<int>(layer->m_dragon->getRotation()) % 360;
        }
        layer->removeFromParent();
    }
}

bool CProcessLayer::init() {
    Layer::init();
    playAni();
    // One below the message box's -131; the lower number gets touches first.
    claimTouches(kPriority);
    return true;
}

void CProcessLayer::playAni() {
    constexpr Size kBox{480, 225};
    addCorners(place(this, nineSlice("ui/loadbg.png", kBox), kWindowCentre), kBox);
    place(this, label(text("P_TISHI"), {.size = 24, .colour = kYellow}), kWindowCentre + Point{0, -45}, {.z = 2});
    place(this, label(getLoadTips(), {.size = 20}), kWindowCentre + Point{0, -77}, {.z = 2});
    m_dragon = place(this, sprite("ui/dragon.png"), kWindowCentre + Point{0, 30},
                     {.z = 1, .tag = kDragonTag, .scale = 1.3f, .rotation = lasting<Spinner>().dragonDegrees});
    animate(m_dragon, repeatForever(rotateBy(0.5f, 360)));
}

void CProcessLayer::stopAni() {
    if (m_dragon) {
        m_dragon->stopAllActions();
    }
}

void CProcessLayer::waitToDelByTime(float seconds) {
    // Drops the running countdown, so a new time replaces it instead of adding a second. The
    // dragon turns on, as its action runs on its own node.
    stopAllActions();
    after(seconds, purge);
}

void CProcessLayer::purge() {
    CGame::Get()->GetConnecter()->abandon();
    freeInstance();
    // Last, because the reconnect panel clears all prompts as it opens.
    prompt(text("R_Connect"));
}

}  // namespace tavik
