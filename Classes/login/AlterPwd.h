#pragma once

#include "login/AccountForm.h"

namespace tavik {

struct Credentials;

/// Changes the password of the remembered account. No button leads here.
class CAlterPwd : public AccountForm {
public:
    bool init() override;

private:
    void _callbackAlter();
    void _callbackReturn();
    static void _newPanel();
    static bool _checkLocalPwd(const Credentials& pair);
    /// The key of the first thing that is wrong with the boxes, or null.
    const char* firstFault() const;
    Credentials oldPair() const;

    Ref<CInputForm> m_account;
    Ref<CInputForm> m_oldPassword;
    Ref<CInputForm> m_newPassword;
    Ref<CInputForm> m_confirmation;
};

}  // namespace tavik
