#include "login/LoginAccount.h"

#include "core/Md5.h"
#include "core/Ui.h"
#include "login/AccountRequest.h"
#include "widgets/InputForm.h"
#include "widgets/Modal.h"

namespace tavik {

bool CLoginAccount::init() {
    if (!openPanel("ui/tipsBg.png")) {
        return true;  // empty, but the back key still leads out
    }
    addHeading("T_LOGIN");
    m_account = addAccountBox({112, 340});
    m_password = addPasswordBox("PWD", "INPUTPWD", {112, 225});
    if (login().LoadAccountPwd() != SavedAccount::None) {
        m_account->setDefaultInput(login().remembered().account);
        m_password->setDefaultInput(login().remembered().digest);
    }
    addButton(kRedButton, "RETURN", {178, 100}, [this] { _callbackReturn(); });
    addButton(kGreenButton, "START", {378, 100}, [this] { _callbackLogin(); });
    addButton(kGreenButton, "T_QUICKLOGIN", {28, -60}, _quickLoginGame);
    addButton(kGreenButton, "CREATE", {528, -60}, [this] { _callbackCreateAccount(); });
    return true;
}

void CLoginAccount::_callbackLogin() {
    const std::string account = m_account->getText();
    const std::string password = m_password->getText();
    const bool isGuest = account == CLogin::storedPair(SavedAccount::Guest).account;
    login().setFlag(isGuest ? SavedAccount::Guest : SavedAccount::Registered);
    if (account.empty()) {
        return prompt(text("E_NOACCOUNT"));
    }
    if (password.empty()) {
        return prompt(text("E_NOPWD"));
    }
    // A box that was not edited holds the saved digest.
    const Credentials pair{account, m_password->getIsInput() ? Md502x16(password) : password};
    login().saveWhenAccepted(pair, login().GetFlag());
    accountRequest(AccountOperation::LogIn, AccountSource::Player, pair).sendAndWait();
}

void CLoginAccount::_callbackReturn() {
    // The way back to the start panel is a new login, so there is none before the first.
    if (login().GetLoginAccount() != 0) {
        _callbackLogin();
    }
}

void CLoginAccount::_quickLoginGame() {
    request(Request::QuickLogin).send();
}

void CLoginAccount::_callbackCreateAccount() {
    shrinkOut(panel(), _createAccPanel);
}

void CLoginAccount::_createAccPanel() {
    loginScene().replaceCreate("");
}

void CLoginAccount::_callbackAlterPwd() {
    shrinkOut(panel(), _alterPwdPanel);
}

void CLoginAccount::_alterPwdPanel() {
    loginScene().replaceAlterPwd();
}

void CLoginAccount::_callbackQuickLogin() {
    const SavedAccount saved = login().GetFlag();
    const Credentials stored = CLogin::storedPair(SavedAccount::Guest);
    const bool isNew = saved == SavedAccount::None || stored.account.empty();
    const std::optional<Credentials> guest = isNew ? CLogin::makeGuestPair() : stored;
    if (!guest) {
        return;
    }
    login().writeAccountPwd(*guest, SavedAccount::Guest);
    const RequestBuilder logIn = accountRequest(AccountOperation::LogIn, AccountSource::Automatic, *guest);
    if (isNew && saved == SavedAccount::Registered) {
        logIn.send();
    } else {
        logIn.sendAndWait();
    }
}

}  // namespace tavik
