#include <utility>

#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/TollgateData.h"
#include "data/TowerData.h"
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

void CConnecter::TowerPackage(CPackage& message) {
    CTowerData::Get()->copyPackage(message);
    scene().replaceTowerMainLayer();
}

void CConnecter::TowerCellPackage(CPackage& message) {
    CTowerData::Get()->copyTowerCellPackage(message);
    scene().replaceTower();
}

void CConnecter::TowerBuffPackage(CPackage& message) {
    CTowerData::Get()->copyTowerBuffPackage(message);
    scene().replaceTowerBuffUI();
}

void CConnecter::TowerAddBuffPackage(CPackage& message) {
    CTowerData::Get()->updateAddition(message);
    if (scene().getTowerBuffUI()) {
        notBuiltYet("CTowerBuffUI::updateUI()");
    }
    if (scene().getTowerLayer()) {
        notBuiltYet("CTowerLayer::updateUI()");
    }
}

void CConnecter::onTowerRanking(CPackage& message) {
    scene().replaceTowerRanking(message);
}

}  // namespace tavik
