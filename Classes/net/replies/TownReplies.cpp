#include "core/NotBuiltYet.h"
#include "core/Ui.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::ApTreeCharge(CPackage&) {
    notBuiltYet("CConnecter::ApTreeCharge");
}

void CConnecter::ApTreeUpLv(CPackage&) {
    notBuiltYet("CConnecter::ApTreeUpLv");
}

void CConnecter::ApTreeUpLvUI(CPackage&) {
    notBuiltYet("CConnecter::ApTreeUpLvUI");
}

void CConnecter::ApTreeGain() {
    notBuiltYet("CConnecter::ApTreeGain");
}

void CConnecter::ApUpgradeMine(CPackage&) {
    notBuiltYet("CConnecter::ApUpgradeMine");
}

void CConnecter::onPrompt(CPackage& message) {
    const std::uint16_t width = message.u16();
    prompt(message.text(width));
}

}  // namespace tavik
