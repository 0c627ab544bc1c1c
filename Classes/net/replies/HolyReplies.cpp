/*
 * Stores altar and holy monster data and opens or refreshes the screens for them. During login the
 * first two handlers also form a chain: the altar reply requests the monsters, and their reply
 * requests either the opening fight or the player update. If a link is dropped, the login download
 * stops there.
 */
#include "core/MainScene.h"
#include "data/User.h"
#include "holy/ChangeMonster.h"
#include "holy/MonsterAltar.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Connecter.h"
#include "net/Request.h"

namespace tavik {
namespace {

/// The opening story replays a fight, which is fetched as part of the login download.
bool awaitsOpeningFight() {
    return player().guideStep == 1 || player().guideStep == 2;
}

}  // namespace

void CConnecter::onAltar(CPackage& message) {
    holyData().receiveAltarData(message);
    // An open selection list is closed once the altar data has arrived, and the altar behind it is
    // redrawn from that new data.
    if (CChangeMonster* list = scene().getChangeMonster()) {
        list->exitThis();
        if (CMonsterAltar* altar = scene().getMonsterAltar()) {
            altar->upChangeUi();
        }
    }
    if (m_loading) {
        request(Request::HolyMonsters).u8(0).send();
    }
}

void CConnecter::onHolyMonsters(CPackage& message) {
    holyData().receiveHolyMonsterData(message);
    // At guide step 1 or 2 the fight is fetched, at any other step the player update. Outside
    // login the reply opens the holy screen unless it is already there.
    if (m_loading && awaitsOpeningFight()) {
        request(Request::StageFight).u32(0).send();
    } else if (m_loading) {
        request(Request::PlayerUpdate).send();
    } else if (!scene().getHolyMonster()) {
        scene().loadHolyUi(true);
    }
}

void CConnecter::onAltarUpgradePreview(CPackage& message) {
    scene().loadAltarUi(message);
}

void CConnecter::onPlunderTargets(CPackage& message) {
    scene().loadLoodChipUi(message);
}

void CConnecter::onLastAltarSlotBought(CPackage& message) {
    if (CMonsterAltar* altar = scene().getMonsterAltar(); altar && message.flag()) {
        altar->upEndAltar();
    }
}

void CConnecter::onHolyCountdown(CPackage& message) {
    holyData().receiveUpHolyTime(message);
}

void CConnecter::onTruce(CPackage& message) {
    holyData().receiveNotFightTime(message);
}

}  // namespace tavik
