/*
 * Closes a shown fight: it counts a stage win locally, releases the fight's data and then opens
 * the replay summary or sends the outcome.
 */
#include "battle/FightReport.h"

#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "data/ActivityData.h"
#include "data/TollgateData.h"
#include "net/Request.h"

namespace tavik {
namespace {

// The server does the same without telling.
void countStageWin() {
    CTollgateData& stages = *CTollgateData::Get();
    if (TOLLGATE* stage = stages.getChosenStage()) {
        ++stage->triesToday;
    }
    if (ACTIVITY* activity = CActivityData::Get()->getChosenActivity()) {
        ++activity->triesDone;
    }
    const int open = stages.GetOpenIdx();
    // Only a win on the newest stage opens another. With an open index of 4, map 5 raises it to 5,
    // while a repeated map 3 changes nothing.
    if (open != CTollgateData::kAllPassed && scene().getMapIdx() == open + 1) {
        stages.setOpenIdx(open + 1);
    }
}

}  // namespace

void reportFight(FightType type, bool won, int survivors) {
    fight().g_iControlModel = scene().getFightModele();
    if (won && type == FightType::Stage) {
        countStageWin();
    }
    fight().releaseAllData();

    // An opening fight goes on to the request below even when it counts as replayed.
    if (isReplayed(type) && type != FightType::Opening) {
        scene().releaseFightManager();
        return scene().replaceFightSummary(won);
    }
    const CFightCardTeamData* team = scene().getFightCardTeamData();
    // A lost fight sends zero survivors, and missing team data sends fight id zero.
    request(Request::FightOutcome)
        .u32(team ? team->fightId : 0)
        .u8(won ? survivors : 0)
        .u32(CFightCardTeamData::getCoin)
        .u32(CFightCardTeamData::getStone)
        .sendAndWait();
}

}  // namespace tavik
