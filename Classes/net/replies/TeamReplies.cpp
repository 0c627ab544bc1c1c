#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"
#include "net/Request.h"

namespace tavik {

void CConnecter::onRoomList(CPackage&) {
    notBuiltYet("CEctypeData::receiveTeamData(message), if the scene holds that data");
}

void CConnecter::onRoomInfo(CPackage&) {
    notBuiltYet("CEctypeData::receiveRoomInfo(message), if the scene holds that data");
}

void CConnecter::onRoomMembers(CPackage&) {
    notBuiltYet("CEctypeData::receiveTeamFormation(message), if the scene holds that data");
}

void CConnecter::onRoomChanged(CPackage&) {
    notBuiltYet("CEctypeData::receiveRenewRoom(message), if the scene holds that data");
}

void CConnecter::onRoomHelpers(CPackage&) {
    notBuiltYet("CEctypeData::receiveFriendData(message), if the scene holds that data");
}

void CConnecter::onTeamGains(CPackage&) {
    notBuiltYet("CEctypeData::receiveTeamGain(message), if the scene holds that data");
    request(Request::PlayerUpdate).send();
    scene().replaceFight(FightMode::Replay);
}

}  // namespace tavik
