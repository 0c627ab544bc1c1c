/*
 * Passes room lists, room details, members, helpers and gains to the shared team data, which does
 * the parsing. Without that data the message is skipped. The gains reply goes further than the
 * rest, as it also starts the replay of the team's fight.
 */
#include "core/MainScene.h"
#include "net/Connecter.h"
#include "net/Request.h"
#include "social/EctypeData.h"

namespace tavik {

void CConnecter::onRoomList(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveTeamData(message);
    }
}

void CConnecter::onRoomInfo(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveRoomInfo(message);
    }
}

void CConnecter::onRoomMembers(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveTeamFormation(message);
    }
}

void CConnecter::onRoomChanged(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveRenewRoom(message);
    }
}

void CConnecter::onRoomHelpers(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveFriendData(message);
    }
}

void CConnecter::onTeamGains(CPackage& message) {
    if (const auto data = scene().shareEctypeData()) {
        data->receiveTeamGain(message);
    }
    // This and the replay below run even if there was no team data to take the gains. When there
    // is, the gains are stored before the fight opens.
    request(Request::PlayerUpdate).send();
    scene().replaceFight(FightMode::Replay);
}

}  // namespace tavik
