#pragma once

#include <string>

#include "login/AccountForm.h"

namespace tavik {

struct Credentials;

/// Registers a new account, under a name of the player's or one that the server suggests.
class CCreateAccount : public AccountForm {
public:
    explicit CCreateAccount(std::string_view suggestedAccount) : m_suggestedAccount(suggestedAccount) {}

    bool init() override;

private:
    void _callbackLogin();
    void _callbackReturn();
    static void _newPanel();
    static void _createLocalAccount(const Credentials& pair);
    static void _loginServer(const Credentials& pair);

    std::string m_suggestedAccount;
    Ref<CInputForm> m_account;
    Ref<CInputForm> m_password;
};

}  // namespace tavik
