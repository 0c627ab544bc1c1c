/*
 * Offers signing in, quick login and creating an account as three buttons on an invisible panel.
 */
#include "login/StartGameMenu.h"

#include "login/Login.h"
#include "net/Request.h"

namespace tavik {

bool CStartGameMenu::init() {
    if (!openPanel("ui/tipsBg.png")) {
        return false;
    }
    panel()->setOpacity(0);  // it only carries the buttons
    addButton(kPlainButton, "T_LOGIN_ACCOUNT", {28, -40}, _loginAccount);
    addButton(kPlainButton, "T_QUICKLOGIN", {278, -40}, _quickLogin);
    addButton(kPlainButton, "CREATE", {528, -40}, _createAccount);
    return true;
}

void CStartGameMenu::_loginAccount() {
    loginScene().replaceLoginAccount();
}

void CStartGameMenu::_quickLogin() {
    // Opens no other panel; the answer comes as a message, which CConnecter routes to
    // onQuickLogin.
    request(Request::QuickLogin).send();
}

void CStartGameMenu::_createAccount() {
    loginScene().replaceCreate("");
}

}  // namespace tavik
