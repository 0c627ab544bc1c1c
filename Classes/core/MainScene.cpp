/*
 * Runs the scene through its life: entering it starts the session, its per-frame update handles
 * received messages, and a timer counts the shared waiting times down. A full-screen switch passes
 * through clearScreens, which ends the battle, empties the registry's screen entries and then
 * removes the children.
 */
#include "core/MainScene.h"

#include "cards/TipsForTrain.h"
#include "core/Game.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "stages/UnGotoFight.h"
#include "town/SysSetLayer.h"
#include "widgets/ExceptionLayer.h"
#include "widgets/MsgLayer.h"
#include "widgets/ProcessLayer.h"
#include "widgets/PromptBoxLayer.h"
#include "widgets/TipsLayer.h"

namespace tavik {
namespace {

constexpr int kPauseCoverTag = -1999;
constexpr int kPauseCoverZ = 10'000'000;

/// How a timer keeps to real seconds while a fight stretches time: every so many calls make one.
struct Pace {
    float interval = 1;
    int callsPerSecond = 1;
};

// A scale of 1.2 gives one call every 1.2 stretched seconds, and a scale of 2 gives two one-second
// calls for each second counted. A scale outside the bands, such as 1, counts a second at every
// call.
Pace paceAt(float timeScale) {
    const auto between = [=](float low, float high) { return low < timeScale && timeScale < high; };
    if (between(1, 1.24f)) {
        return {.interval = 1.2f};
    }
    if (between(1.24f, 2.4f)) {
        return {.callsPerSecond = 2};
    }
    if (between(2.4f, 3.4f)) {
        return {.callsPerSecond = 3};
    }
    return {};
}

std::uint32_t lessOneSecond(std::uint32_t seconds) {
    // The type is unsigned, so 0 - 1 would wrap to over four billion seconds.
    return seconds > 0 ? seconds - 1 : 0;
}

}  // namespace

CMainScene::CMainScene() {
    init();
}

bool CMainScene::init() {
    setReqFlag(false);
    setPitID(0);
    return Scene::init();
}

void CMainScene::onEnter() {
    Scene::onEnter();
    schedule(&CMainScene::UpdateTime, 1);
    CGame::Get()->Init();
    CGame::Get()->Connect(false);
}

void CMainScene::onExit() {
    releaseFightManager();
    Scene::onExit();
    cleanup();
}

void CMainScene::update(float seconds) {
    CGame::Get()->Update(seconds);
}

void CMainScene::replaceThis() {
    director().replaceScene(this, 1);
    // Messages are handled only from here on, since update runs only once it is scheduled.
    scheduleUpdate();
}

void CMainScene::closeUpdate() {
    unscheduleUpdate();
}

void CMainScene::onPause() {
    place(this, sprite("cartoon/loading2.jpg"), kWindowCentre, {.z = kPauseCoverZ, .tag = kPauseCoverTag});
}

void CMainScene::onResume() {
    removeChildByTag(kPauseCoverTag);
}

void CMainScene::UpdateTime() {
    const Pace pace = paceAt(director().getTimeScale());
    // Set again at every call, so that a changed time scale takes effect.
    schedule(&CMainScene::UpdateTime, pace.interval);
    if (++m_fastTicks % pace.callsPerSecond == 0) {
        m_fastTicks = 0;
        countOneSecond();
    }
}

void CMainScene::countOneSecond() {
    holyData().renewHolyAllTime();
    setMineTime(lessOneSecond(getMineTime()));
    setTreeTime(lessOneSecond(getTreeTime()));
}

void CMainScene::setVarForNull() {
    CCTipsLayer::freeInstance();
    CCMsgLayer::freeInstance();
    CTipsForTrain::freeInstance();
    CProcessLayer::freeInstance();
    CPromptBoxLayer::freeInstance();
    CExceptionLayer::freeInstance();
    CUnGotoFight::assignmentNULL();
    CSysSetLayer::freeInstance();
    forgetScreens();
    // forgetScreens leaves data entries alone, so this one is dropped by hand.
    setLuckDialData(nullptr);  // the one piece of data that goes with its screen
}

void CMainScene::clearScreens() {
    releaseFightManager();
    // The entries are emptied before the children go, so code that runs during their removal finds
    // no old screen through them.
    setVarForNull();
    removeAllChildren();
}

}  // namespace tavik
