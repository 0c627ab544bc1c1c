#pragma once

#include "login/AccountForm.h"

namespace tavik {

/// The three ways in for a player without a saved account.
class CStartGameMenu : public AccountForm {
public:
    bool init() override;

private:
    static void _loginAccount();
    static void _quickLogin();
    static void _createAccount();
};

}  // namespace tavik
