/*
 * Collects the account, the old password and the new one twice, and asks the server for the
 * change. The button handler goes through firstFault, which returns the key of a single message,
 * and sends only when that is null. Passwords leave the boxes for the request as digests.
 */
#include "login/AlterPwd.h"

#include "core/Md5.h"
#include "core/Ui.h"
#include "login/AccountRequest.h"
#include "widgets/InputForm.h"
#include "widgets/Modal.h"

namespace tavik {

bool CAlterPwd::init() {
    openPanel("ui/choujiangbg.png", kWindowCentre);
    m_account = addAccountBox({142, 540});
    m_account->setDefaultInput(login().remembered().account);
    m_oldPassword = addPasswordBox("OLDPWD", "INPUTOLDPWD", {142, 425});
    m_newPassword = addPasswordBox("NEWPWD", "INPUTNEWPWD", {142, 310});
    m_confirmation = addPasswordBox("CHECKNEWPWD", "INPUTNEWPWDAGAIN", {142, 195});
    addButton(kRedButton, "RETURN", {208, 70}, [this] { _callbackReturn(); });
    addButton(kGreenButton, "ALTER", {408, 70}, [this] { _callbackAlter(); });
    return true;
}

Credentials CAlterPwd::oldPair() const {
    return {m_account->getText(), Md502x16(m_oldPassword->getText())};
}

bool CAlterPwd::_checkLocalPwd(const Credentials& pair) {
    return pair == login().remembered();
}

const char* CAlterPwd::firstFault() const {
    if (const char* fault = faultOfAccount(m_account->getText())) {
        return fault;
    }
    // The old password only has to be present here; whether it is right is settled by the
    // comparison at the end.
    if (m_oldPassword->getText().empty()) {
        return "E_NOPWD";
    }
    if (const char* fault = faultOfNewPassword(m_newPassword->getText())) {
        return fault;
    }
    if (m_confirmation->getText() != m_newPassword->getText()) {
        return "E_CHECKPWDERROR";
    }
    // The account name is part of the compared pair, so a name other than the remembered one gives
    // this message too.
    return _checkLocalPwd(oldPair()) ? nullptr : "E_PWDERROR";
}

void CAlterPwd::_callbackAlter() {
    if (const char* fault = firstFault()) {
        return prompt(text(fault));
    }
    const std::string newDigest = Md502x16(m_newPassword->getText());
    // The new pair is handed over before the request goes out, and the current flag is passed
    // along unchanged.
    login().saveWhenAccepted({m_account->getText(), newDigest}, login().GetFlag());
    // The old pair fills the common fields, and the new digest follows as an extra one.
    accountRequest(AccountOperation::ChangePassword, AccountSource::Player, oldPair())
        .text(newDigest, kDigestWidth)
        .send();
}

void CAlterPwd::_callbackReturn() {
    shrinkOut(panel(), _newPanel);
}

void CAlterPwd::_newPanel() {
    loginScene().replaceLoginAccount();
}

}  // namespace tavik
