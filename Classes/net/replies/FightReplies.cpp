#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onStartReplay(CPackage&) {
    scene().replaceFight(FightMode::Replay);
}

void CConnecter::ApFightTeamPackage(CPackage&) {
    notBuiltYet("CConnecter::ApFightTeamPackage");
}

void CConnecter::getFightDataPackage(CPackage&) {
    notBuiltYet("CConnecter::getFightDataPackage");
}

void CConnecter::ApFightGainPackage(CPackage&) {
    notBuiltYet("CConnecter::ApFightGainPackage");
}

}  // namespace tavik
