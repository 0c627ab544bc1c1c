/*
 * Passes the server list to the login data and a quick login's name to its scene.
 */
#include "login/Login.h"
#include "net/Connecter.h"

namespace tavik {

void CConnecter::onAccountLogin(CPackage& message) {
    login().copyServerList(message);
}

void CConnecter::onQuickLogin(CPackage& message) {
    loginScene().replaceCreate(message.text(kNameWidth));
}

}  // namespace tavik
