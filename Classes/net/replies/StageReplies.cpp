#include <utility>

#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"

namespace tavik {

void CConnecter::onStageList(CPackage& message) {
    CTollgateData::Get()->copyPackage(message);
    scene().replaceTollgateList();
    if (std::exchange(C_bBoos, false) && player().guideStep == 0) {
        scene().nextTollgateFrame();
    }
}

void CConnecter::ApOpenMap(CPackage&) {
    notBuiltYet("CConnecter::ApOpenMap");
}

void CConnecter::mapTaskData(CPackage&) {
    notBuiltYet("CConnecter::mapTaskData");
}

void CConnecter::TowerPackage(CPackage&) {
    notBuiltYet("CConnecter::TowerPackage");
}

void CConnecter::TowerCellPackage(CPackage&) {
    notBuiltYet("CConnecter::TowerCellPackage");
}

void CConnecter::TowerBuffPackage(CPackage&) {
    notBuiltYet("CConnecter::TowerBuffPackage");
}

void CConnecter::TowerAddBuffPackage(CPackage&) {
    notBuiltYet("CConnecter::TowerAddBuffPackage");
}

void CConnecter::onTowerRanking(CPackage& message) {
    scene().replaceTowerRanking(message);
}

}  // namespace tavik
