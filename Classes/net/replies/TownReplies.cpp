/*
 * Handles replies about the tree and the mine upgrade, and shows prompts sent by the server. Tree
 * replies update the user data first, and the cooldown and the labels in the town are then taken
 * from there. The town is refreshed only while it is shown.
 */
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Log.h"
#include "net/Connecter.h"
#include "town/BaseLayer.h"

namespace tavik {

void CConnecter::ApTreeCharge(CPackage& message) {
    CUser::Get()->chargeTree(message);
    scene().setTreeTime(CUser::Get()->GetTree().cooldownSeconds);
    if (CMainTownLayer* town = shownTown()) {
        town->resetPavilionNumber();
    }
}

void CConnecter::ApTreeUpLv(CPackage& message) {
    CUser::Get()->upLvTree(message);
    ReqPlayerData();
    // Taken after upLvTree, so the level and cooldown used below are the new ones.
    const TREEDATA tree = CUser::Get()->GetTree();
    scene().setTreeTime(tree.cooldownSeconds);
    if (CMainTownLayer* town = shownTown()) {
        town->resetBuildingLv(TownId::Pavilion, tree.level);
        town->resetPavilionNumber();
    }
}

void CConnecter::ApTreeUpLvUI(CPackage& message) {
    CUser::Get()->upLvTreeUI(message);
    scene().replaceTreeUpLvUI();
}

void CConnecter::ApTreeGain() {
    if (CMainTownLayer* town = shownTown()) {
        CUser::Get()->resetChargeTimes(0);
        town->resetPavilionNumber();
    }
}

void CConnecter::ApUpgradeMine(CPackage& message) {
    // The values are read one by one into locals, because reading them inside the call below would
    // leave their order to the compiler.
    const int level = message.u8();
    const std::uint32_t cost = message.u32();
    const std::uint32_t output = message.u32();
    const int requiredLevel = message.u16();
    logLine("获取数据：");
    logLine(strFormat("目标等级:%d,所需铜币:%ld,升级后产量:%ld,所需等级:%d", level, cost, output, requiredLevel));
    scene().replaceUpGradeMine(level, cost, output, requiredLevel);
}

void CConnecter::onPrompt(CPackage& message) {
    // The text carries its own length, which must be read first to know how many bytes to take.
    const std::uint16_t width = message.u16();
    prompt(message.text(width));
}

}  // namespace tavik
