/*
 * Puts the server list, the name of the chosen server and a start button on an entry panel. The
 * header label made here is handed to CServerList, which rewrites it when a server is chosen,
 * while the choice itself is kept by login() and read back when the player starts. A repeating
 * timer counts how long the panel has been open.
 */
#include "login/ServerListPanel.h"

#include "core/Ui.h"
#include "login/Login.h"
#include "login/ServerList.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

/// The login is taken to have expired after this long on the list.
constexpr int kSecondsToChoose = 960;

}  // namespace

bool CServerListPanel::init() {
    EntryPanel::init();
    login().chooseDefaultServer();
    const SERVERMSG* server = login().chosenServer();

    place(container(), nineSlice("ui/promptBoxBg.png", {291, 53}), {285, 450});
    place(container(), label(text("SELECTSERVER"), {.size = 20, .colour = kCream}), {225, 450});
    Label* header = place(container(), label(server ? server->name : "", {.size = 26, .colour = kYellow}), {345, 450});
    place(container(), createNode<CServerList>(header), {120, 140});
    addButton(
        kPlainButton, {285, 48}, [this] { _callbackLogin(); }, text("START"));
    appear();
    schedule(&CServerListPanel::_myTimer, 1);
    return true;
}

void CServerListPanel::_callbackLogin() {
    const SERVERMSG* server = login().chosenServer();
    if (!admits(server)) {
        return;
    }
    // At a count of 959 the player still gets in; from 960, which is 16 minutes, the reconnect
    // panel takes over.
    if (m_secondsOpen >= kSecondsToChoose) {
        return loginScene().replaceReconnect(ReconnectKind::LoginTimedOut);
    }
    enter(*server);
    removeFromParent();
}

void CServerListPanel::_callbackReturn() {
    shrinkOut(container(), _newPanel);
}

void CServerListPanel::_newPanel() {
    loginScene().replaceStartGame();
}

}  // namespace tavik
