/*
 * Takes a fight from its line-up to its result. The line-up reply clears the previous fight,
 * stores the teams and then requests rounds, tells a story or opens the fight. Rounds come in
 * numbered pages, each asking for the next, until page 0 marks the end and the outcome is
 * requested. The outcome reply then starts the playback or shows the summary. The fight data is
 * read and filled under its lock.
 */
#include "battle/RunningFight.h"
#include "battle/rules/FightCardRoundsData.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/AppDataRecive.h"
#include "data/BattleGainData.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "tables/DialogConfig.h"

namespace tavik {
namespace {

void requestRounds(int page, FightType type) {
    auto rounds = request(Request::FightRounds);
    rounds.u8(page).u8(type);
    // The opening fight arrives behind the loading screen.
    if (player().guideStep == 1 || player().guideStep == 2) {
        rounds.send();
    } else {
        rounds.sendAndWait();
    }
}

/// The story is told before the first try at a stage, under the stage's own id.
bool hasStoryToTell(std::uint32_t fightId) {
    const CTollgateData& stages = *CTollgateData::Get();
    // The open index counts from 0 while stage ids count from 1: with icon 12 and index 3 the id
    // is 12 * 100 + 3 + 1 = 1204. Once all stages are passed, no story is due.
    return stages.GetOpenIdx() != CTollgateData::kAllPassed &&
           fightId == stages.getNameIdIcon() * 100 + stages.GetOpenIdx() + 1 && CDialogConfig::Get()->Find(fightId);
}

}  // namespace

void CConnecter::onStartReplay(CPackage&) {
    scene().replaceFight(FightMode::Replay);
}

void CConnecter::ApFightTeamPackage(CPackage& message) {
    // Nothing of an earlier fight may leak into this one, whether it ran or never started.
    scene().releaseFightManager();
    fight().releaseAllData();
    fight().removeFightAndDotData();
    CBattleGainData::Get()->freeShowInfoData();

    const auto team = std::make_shared<CFightCardTeamData>();
    team->getTeamData(message);
    // The teams are stored before anything is requested, because the handler for the rounds takes
    // the fight type from them.
    scene().setFightCardTeamData(team);
    if (isReplayed(team->fightType)) {
        requestRounds(1, team->fightType);
    } else if (hasStoryToTell(team->fightId)) {
        // The division drops the stage's two digits: 1204 / 100 gives 12.
        scene().replaceTalk(team->fightId, team->fightId / 100, 0);
    } else {
        scene().replaceFight(scene().getFightModele());
    }
}

void CConnecter::getFightDataPackage(CPackage& message) {
    const CFightCardTeamData* team = scene().getFightCardTeamData();
    m_fightPage = message.u8();
    if (m_fightPage != 0) {
        // The lock lives as long as the if statement, so it is released by hand before the fight
        // is abandoned and the message shown.
        if (auto lock = fight().lock(); fight().allDots.size() >= CFightCardRoundsData::kMostPages) {
            lock.unlock();
            abandon();
            prompt(text("P_SERROR"));
            return;
        }
        // The first page creates the store, and later pages add to it.
        if (!scene().getFightCardRoundsData()) {
            scene().setFightCardRoundsData(std::make_shared<CFightCardRoundsData>());
        }
        {
            // The inner block gives the lock back before the next page is requested.
            const auto lock = fight().lock();
            scene().getFightCardRoundsData()->getRoundsData(message, fight());
        }
        if (team) {
            // Page 1 leads to a request for page 2, and so on; without teams there is no fight
            // type to ask with, and the paging stops.
            requestRounds(m_fightPage + 1, team->fightType);
        }
        return;
    }

    // The end is queued as a step of its own, even when no teams are stored.
    fight().queueStep(kFightOverStep);
    if (!team) {
        return;
    }
    if (team->fightType == FightType::Opening) {
        request(Request::PlayerUpdate).send();
    } else if (team->fightType == FightType::TeamDungeon) {
        CBattleGainData::Get()->fightType = FightType::TeamDungeon;
        request(Request::TeamGains).sendAndWait();
    } else {
        m_fightPage = 1;
        request(Request::FightOutcome).u32(0).u8(0).u32(0).u32(0).sendAndWait();
    }
}

void CConnecter::ApFightGainPackage(CPackage& message) {
    CAppDataRecive::recGainItemsData(message);
    const CBattleGainData& result = *CBattleGainData::Get();
    // A replayed fight has its gains before it is played, so the playback starts now and the
    // summary does not open here. The opening fight is the exception and goes to the summary
    // branch.
    if (isReplayed(result.fightType) && result.fightType != FightType::Opening) {
        scene().replaceFight(FightMode::Replay);
    } else {
        scene().releaseFightManager();
        scene().replaceFightSummary(result.won == CBattleGainData::kWon);
    }
    // Both branches lead here, so the player's values are fetched again whether the fight is
    // played back or summed up.
    request(Request::PlayerUpdate).sendAndWait();
    g_bIsUpdataPlayerData = true;
}

}  // namespace tavik
