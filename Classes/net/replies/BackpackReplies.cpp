#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"

namespace tavik {

void CConnecter::ApSkillSellPkg_(CPackage&) {
    notBuiltYet("CConnecter::ApSkillSellPkg_");
}

void CConnecter::ApEquipSellPkg_(CPackage&) {
    notBuiltYet("CConnecter::ApEquipSellPkg_");
}

void CConnecter::ApItemSellPkg_(CPackage&, BackpackTab) {
    notBuiltYet("CConnecter::ApItemSellPkg_");
}

void CConnecter::onGoodsSold(CPackage& message) {
    ApItemSellPkg_(message, BackpackTab::Goods);
}

void CConnecter::onFragmentsSold(CPackage& message) {
    ApItemSellPkg_(message, BackpackTab::Fragments);
}

void CConnecter::onStrengthenPreview(CPackage& message) {
    const std::uint16_t equipKey = message.u16();
    const std::uint16_t baseValue = message.u16();
    const float growth = message.u16();
    scene().replaceIntensifyEquip(equipKey, growth, baseValue);
}

void CConnecter::onEquipStrengthened(CPackage&) {
    notBuiltYet("CIntensifyEquip::responseRenewUi(message), if shown");
    g_bIsUpdataPlayerData = true;
}

}  // namespace tavik
