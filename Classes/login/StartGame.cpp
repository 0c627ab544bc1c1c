/*
 * Lets a player start with the current account and server, or go and change either. Both change
 * buttons shrink the panel away first and switch to the other panel from a static callback,
 * whereas starting goes straight to enter.
 */
#include "login/StartGame.h"

#include "login/Login.h"
#include "login/LoginMusic.h"
#include "widgets/Modal.h"

namespace tavik {

bool CStartGame::init() {
    constexpr ButtonLook kPlate{"ui/propertyBg2.png"};
    EntryPanel::init();
    playLoginMusic();
    login().chooseDefaultServer();
    const SERVERMSG* server = login().chosenServer();

    addButton(kPlate, {285, 240}, [this] { _callbackLogin(); });
    place(container(), label(loginScene().getAccount(true)), {285, 240});
    addButton(kPlate, {285, 155}, [this] { _callbackServerList(); });
    // The word NULL appears when even the default choice has left no server chosen.
    place(container(), label(server ? server->name : "NULL"), {285, 155});
    addButton({"ui/startgame.png"}, {285, 72}, _callbackStartGame);
    appear();
    return true;
}

void CStartGame::_callbackLogin() {
    shrinkOut(container(), _loginPanel);
}

void CStartGame::_loginPanel() {
    loginScene().replaceLoginAccount();
}

void CStartGame::_callbackServerList() {
    shrinkOut(container(), _serverListPanel);
}

void CStartGame::_serverListPanel() {
    loginScene().replaceServerList();
}

void CStartGame::_callbackStartGame() {
    if (const SERVERMSG* server = login().chosenServer(); admits(server)) {
        enter(*server);
    }
}

}  // namespace tavik
