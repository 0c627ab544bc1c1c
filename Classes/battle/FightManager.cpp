/*
 * Brings a battle up and takes it down as a whole. The constructor prepares the shared fight
 * state, clears the scene, opens the battle screen and only then starts the worker. finish stops
 * the worker before it releases what the worker uses; the destructor calls it as well, and a flag
 * makes a second call do nothing.
 */
#include "battle/FightManager.h"

#include "battle/ControllableFightLayer.h"
#include "battle/OpenFightLayer.h"
#include "battle/RunningFight.h"
#include "battle/rules/FightSteps.h"
#include "core/SceneProcedures.h"
#include "data/BattleGainData.h"
#include "data/TollgateData.h"
#include "engine/Director.h"
#include "social/EctypeData.h"

namespace tavik {
namespace {

bool serverReportedWin() {
    const CBattleGainData& result = *CBattleGainData::Get();
    if (result.fightType == FightType::TeamDungeon) {
        const CEctypeData* dungeon = scene().getEctypeData();
        // Missing dungeon data counts as a loss.
        return dungeon && dungeon->getWin();
    }
    return result.won != 0;
}

FightInputs currentInputs() {
    FightInputs inputs = FightInputs::fromTables(randomSeed());
    inputs.openStageIndex = CTollgateData::Get()->GetOpenIdx();
    inputs.replayWon = serverReportedWin();
    return inputs;
}

bool isNewestStage(const CFightCardTeamData& team) {
    // The last two digits count stages from one: fight 100005 gives 5 - 1 = 4 and is the newest
    // while the open index is 4.
    return team.fightType == FightType::Stage &&
           static_cast<int>(team.fightId % 100) - 1 == CTollgateData::Get()->GetOpenIdx();
}

}  // namespace

CFightManager::CFightManager(FightMode mode, std::shared_ptr<CFightCardTeamData> team) : m_team(std::move(team)) {
    beginFight(fight(), *m_team, mode, currentInputs());
    fight().g_bBoss = m_team->boss;
    fight().g_bIsFirstFight = isNewestStage(*m_team);
    scene().clearScreens();
    openScreen();
    fight().start();
}

CFightManager::~CFightManager() {
    finish();
}

void CFightManager::openScreen() {
    m_screen = popUp<CControllableFightLayer>(kZScreen, m_team);
    if (m_screen) {
        replaceStartFight(fight().g_bBoss);
    }
}

void CFightManager::replaceStartFight(bool boss) {
    place(&scene(), COpenFightLayer::create(), {}, {.z = COpenFightLayer::kZ})->Open(boss);
}

void CFightManager::finish() {
    // The flag is raised before the teardown begins, so a call that comes back here during it
    // returns at once.
    if (std::exchange(m_finished, true)) {
        return;
    }
    RunningFight& battle = fight();
    battle.stop();
    if (m_screen) {
        m_screen->removeFromParent();
    }
    battle.releaseAllData();
    battle.removeFightAndDotData();
    battle.g_pTeamData = nullptr;
    // The running fight is shared state that outlives this object, so the outcome and flags are
    // put back for the next battle.
    battle.g_iWinGame = FightOutcome::Running;
    battle.g_iCoinStoneNum = 0;
    battle.g_bIsFirstFight = false;
    battle.g_bIsRefrash = false;
    scene().setFightCardTeamData(nullptr);
    scene().setFightCardRoundsData(nullptr);
    director().setTimeScale(1);
}

}  // namespace tavik
