#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::ApLoginCreatePackage(CPackage&) {
    notBuiltYet("CConnecter::ApLoginCreatePackage");
}

void CConnecter::ApRnadNamePackage(CPackage&) {
    notBuiltYet("CConnecter::ApRnadNamePackage");
}

void CConnecter::ApCreateRolePackage(CPackage&) {
    notBuiltYet("CConnecter::ApCreateRolePackage");
}

void CConnecter::ApLoginAckPackage(CPackage&) {
    notBuiltYet("CConnecter::ApLoginAckPackage");
}

void CConnecter::ApTree(CPackage&) {
    notBuiltYet("CConnecter::ApTree");
}

void CConnecter::ItemStorePackage(CPackage&) {
    notBuiltYet("CConnecter::ItemStorePackage");
}

void CConnecter::ApSkillPackage(CPackage&) {
    notBuiltYet("CConnecter::ApSkillPackage");
}

void CConnecter::ApEquipPackage(CPackage&) {
    notBuiltYet("CConnecter::ApEquipPackage");
}

void CConnecter::ApArticlePackage(CPackage&) {
    notBuiltYet("CConnecter::ApArticlePackage");
}

void CConnecter::ApSoulPackage(CPackage&) {
    notBuiltYet("CConnecter::ApSoulPackage");
}

void CConnecter::ApHolyMonsterPackage(CPackage&) {
    notBuiltYet("CConnecter::ApHolyMonsterPackage");
}

void CConnecter::ApBaseSkillPackage(CPackage&) {
    notBuiltYet("CConnecter::ApBaseSkillPackage");
}

void CConnecter::ApCardListPackage(CPackage&) {
    notBuiltYet("CConnecter::ApCardListPackage");
}

void CConnecter::ApTeamInfoPackage(CPackage&) {
    notBuiltYet("CConnecter::ApTeamInfoPackage");
}

void CConnecter::ApUpdatePackage(CPackage&) {
    notBuiltYet("CConnecter::ApUpdatePackage");
}

void CConnecter::ApBrispaPackage(CPackage&) {
    notBuiltYet("CConnecter::ApBrispaPackage");
}

void CConnecter::ApLoginEndPackage(CPackage&) {
    notBuiltYet("CConnecter::ApLoginEndPackage");
}

}  // namespace tavik
