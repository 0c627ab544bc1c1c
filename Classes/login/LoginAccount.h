#pragma once

#include "login/AccountForm.h"

namespace tavik {

/// Logs in with an account and a password; it opens with the saved pair filled in.
class CLoginAccount : public AccountForm {
public:
    bool init() override;

    // No button offers these two.
    void _callbackAlterPwd();
    /// Logs in as this device's guest.
    static void _callbackQuickLogin();

private:
    void _callbackLogin();
    void _callbackReturn();
    void _callbackCreateAccount();
    static void _quickLoginGame();
    static void _createAccPanel();
    static void _alterPwdPanel();

    Ref<CInputForm> m_account;
    Ref<CInputForm> m_password;
};

}  // namespace tavik
