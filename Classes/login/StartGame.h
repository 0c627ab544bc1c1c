#pragma once

#include "login/EntryPanel.h"

namespace tavik {

/// What a logged-in player sees: the account and the server, each on a button that changes it, and the way in.
class CStartGame : public EntryPanel {
public:
    bool init() override;

private:
    void _callbackLogin();
    void _callbackServerList();
    static void _callbackStartGame();
    static void _loginPanel();
    static void _serverListPanel();
};

}  // namespace tavik
