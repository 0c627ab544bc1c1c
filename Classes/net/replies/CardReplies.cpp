/*
 * Each handler here passes its own name to notBuiltYet and does nothing else; the package
 * parameter is unnamed, so no field of the reply is read.
 */
#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"

namespace tavik {

void CConnecter::CardSeparate(CPackage&) {
    notBuiltYet("CConnecter::CardSeparate");
}

void CConnecter::receiveRoleImprove(CPackage&) {
    notBuiltYet("CConnecter::receiveRoleImprove");
}

void CConnecter::ApForgeMonsterPkg(CPackage&) {
    notBuiltYet("CConnecter::ApForgeMonsterPkg");
}

void CConnecter::ApForgeMonsterPkg_(CPackage&) {
    notBuiltYet("CConnecter::ApForgeMonsterPkg_");
}

}  // namespace tavik
