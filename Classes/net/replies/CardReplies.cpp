#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"

namespace tavik {

void CConnecter::ApCardTrainPackage(CPackage&) {
    notBuiltYet("CConnecter::ApCardTrainPackage");
}

void CConnecter::ApCardUpgradePackage(CPackage&) {
    notBuiltYet("CConnecter::ApCardUpgradePackage");
}

void CConnecter::onCardLevelledUp(CPackage& message) {
    ApCardUpgradePackage(message);
    g_bIsUpdataPlayerData = true;
}

void CConnecter::onCardQualityPreview(CPackage&) {
    notBuiltYet("CAppDataRecive::recCardAdcancedUIData(message)");
    notBuiltYet("CMainScene::replaceAdvanced(card key, entrance, card id after) of CardAdvancedUIData");
}

void CConnecter::ApCardUpQualityPackage(CPackage&) {
    notBuiltYet("CConnecter::ApCardUpQualityPackage");
}

void CConnecter::ApAddPotentialPkg_(CPackage&) {
    notBuiltYet("CConnecter::ApAddPotentialPkg_");
}

void CConnecter::CardSeparate(CPackage&) {
    notBuiltYet("CConnecter::CardSeparate");
}

void CConnecter::onAdvancePreview(CPackage&) {
    notBuiltYet("CAdvanceData::receiveAdvance(message)");
}

void CConnecter::onCardAdvanced(CPackage&) {
    notBuiltYet("CAdvanceData::receiveCardStage(message)");
}

void CConnecter::onEquipAdvanced(CPackage&) {
    notBuiltYet("CAdvanceData::receiveEquipStage(message)");
}

void CConnecter::receiveRoleImprove(CPackage&) {
    notBuiltYet("CConnecter::receiveRoleImprove");
}

void CConnecter::ApSkillUpPackage(CPackage&) {
    notBuiltYet("CConnecter::ApSkillUpPackage");
}

void CConnecter::onSkillUpgradePreview(CPackage& message) {
    scene().replaceSkillUpGrade(message);
}

void CConnecter::ApForgeMonsterPkg(CPackage&) {
    notBuiltYet("CConnecter::ApForgeMonsterPkg");
}

void CConnecter::ApForgeMonsterPkg_(CPackage&) {
    notBuiltYet("CConnecter::ApForgeMonsterPkg_");
}

}  // namespace tavik
