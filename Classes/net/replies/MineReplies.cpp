#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::OrePackage(CPackage&) {
    notBuiltYet("CConnecter::OrePackage");
}

void CConnecter::minePackage(CPackage&) {
    notBuiltYet("CConnecter::minePackage");
}

void CConnecter::mineGetPackage(CPackage&) {
    notBuiltYet("CConnecter::mineGetPackage");
}

void CConnecter::onFinalPitOffer(CPackage& message) {
    scene().replaceFinalPit(message.u32());
}

void CConnecter::onFinalPitBought(CPackage& message) {
    if (message.u8() == 1) {
        notBuiltYet("CFinalPitPanel::setRefrush(true), then playOpenEffect(), if shown");
    }
}

}  // namespace tavik
