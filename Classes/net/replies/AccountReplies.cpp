#include "core/NotBuiltYet.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onAccountLogin(CPackage&) {
    notBuiltYet("CLogin::copyServerList(message)");
}

void CConnecter::onQuickLogin(CPackage&) {
    notBuiltYet("CLoginScene::replaceCreate(message.text(kNameWidth)) on CLogin::GetLoginScene()");
}

}  // namespace tavik
