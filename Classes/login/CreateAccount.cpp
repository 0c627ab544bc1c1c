/*
 * Takes a name and a password for a new account and sends them to the server. _callbackLogin
 * checks the name first, then the password, and shows only the first fault. When both pass, the
 * pair is given to login() before the request is sent.
 */
#include "login/CreateAccount.h"

#include "core/Md5.h"
#include "core/Ui.h"
#include "login/AccountRequest.h"
#include "widgets/InputForm.h"
#include "widgets/Modal.h"

namespace tavik {

bool CCreateAccount::init() {
    openPanel("ui/tipsBg.png");
    addHeading("T_CREATE");
    m_account = addAccountBox({112, 295});
    // Without a suggestion the box keeps the placeholder from addAccountBox.
    if (!m_suggestedAccount.empty()) {
        m_account->setDefaultInput(m_suggestedAccount);
    }
    m_password = addPasswordBox("PWD", "INPUTPWD", {112, 180});
    addButton(kRedButton, "RETURN", {178, -40}, [this] { _callbackReturn(); });
    addButton(kGreenButton, "LOGIN", {378, -40}, [this] { _callbackLogin(); });
    return true;
}

void CCreateAccount::_callbackLogin() {
    if (const char* fault = faultOfAccount(m_account->getText())) {
        return prompt(text(fault));
    }
    if (const char* fault = faultOfNewPassword(m_password->getText())) {
        return prompt(text(fault));
    }
    // From here on only the digest of the password is passed around.
    const Credentials pair{m_account->getText(), Md502x16(m_password->getText())};
    _createLocalAccount(pair);
    _loginServer(pair);
}

void CCreateAccount::_createLocalAccount(const Credentials& pair) {
    // The flag changes at once, while the pair is handed over separately to be saved on
    // acceptance.
    login().setFlag(SavedAccount::Registered);
    login().saveWhenAccepted(pair, SavedAccount::Registered);
}

void CCreateAccount::_loginServer(const Credentials& pair) {
    accountRequest(AccountOperation::Create, AccountSource::Player, pair).send();
}

void CCreateAccount::_callbackReturn() {
    shrinkOut(panel(), _newPanel);
}

void CCreateAccount::_newPanel() {
    loginScene().replaceLoginAccount();
}

}  // namespace tavik
