/*
 * Starts a fight on the main scene from the team data, opens the screens that follow it and lets
 * the fight's manager go.
 */
#include "battle/FightManager.h"
#include "battle/FightOver.h"
#include "battle/FightSummary.h"
#include "core/SceneProcedures.h"
#include "data/User.h"
#include "engine/Log.h"
#include "net/Request.h"

namespace tavik {
namespace {

constexpr int kOpeningFightStep = 2;

}  // namespace

void CMainScene::releaseFightManager() {
    if (CFightManager* manager = getFightManager()) {
        // Retained and autoreleased so that the manager outlives the reference dropped below and
        // finish() can still run on it.
        manager->retain();
        manager->autorelease();
        setFightManager(nullptr);
        manager->finish();
    }
}

void CMainScene::replaceFight(FightMode mode) {
    // A manager that already exists is kept, and `mode` is then not used.
    if (!getFightManager()) {
        if (!getFightCardTeamData()) {
            return logLine("战斗队伍没数据!!!");
        }
        setFightManager(make<CFightManager>(mode, shareFightCardTeamData()));
    }
    if (player().guideStep == kOpeningFightStep) {
        request(Request::TutorialStep).u8(++player().guideStep).send();
    }
}

void CMainScene::replaceFightSummary(bool won) {
    switchTo<CFightSummary>(won);
}

void CMainScene::replaceFightOver(bool won, int count, FightType type) {
    popUp<CFightOver>(kZList, won, count, type);
}

}  // namespace tavik
