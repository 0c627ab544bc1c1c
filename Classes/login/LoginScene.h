#pragma once

#include <string>
#include <string_view>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"

namespace tavik {

class CAlterPwd;
class CCreateAccount;
class CExitFrame;
class CLoginAccount;
class CNetMsgPanel;
class CServerListPanel;
class CStartGame;
class CStartGameMenu;
enum class AccountOperation : std::uint8_t;
enum class AccountSource : std::uint8_t;

/// The platform code of an edition that has the game's own accounts.
inline constexpr int kOwnAccounts = 0;

/// Runs from the splash until the player enters a game server, and shows one panel at a time over its background.
class CLoginScene final : public Scene {
public:
    CLoginScene();

    bool init() override;
    /// Entering the stage connects to the account server and starts the login.
    void onEnter() override;
    void update(float seconds) override;

    /// Fades over to this scene.
    void replaceSelf();

    void replaceCreate(std::string_view suggestedAccount);
    void replaceLoginAccount();
    void replaceAlterPwd();
    void replaceServerList();
    void replaceStartGame();
    void replaceStartMenu();
    void replaceReconnect(ReconnectKind kind);
    /// Asks whether to leave the game, unless that question is open.
    void exitFrameAffirm();

    /// The saved account; empty where the platform signs the player in.
    std::string getAccount(bool reload);

    CCreateAccount* getCreateAccount() const { return m_createAccount; }
    void setCreateAccount(Weak<CCreateAccount> panel) { m_createAccount = panel; }
    CLoginAccount* getLoginAccount() const { return m_loginAccount; }
    void setLoginAccount(Weak<CLoginAccount> panel) { m_loginAccount = panel; }
    CAlterPwd* getAlterPwd() const { return m_alterPwd; }
    void setAlterPwd(Weak<CAlterPwd> panel) { m_alterPwd = panel; }
    CServerListPanel* getServerList() const { return m_serverList; }
    void setServerList(Weak<CServerListPanel> panel) { m_serverList = panel; }
    CStartGame* getStartGame() const { return m_startGame; }
    void setStartGame(Weak<CStartGame> panel) { m_startGame = panel; }
    CNetMsgPanel* getNetMsgPanel() const { return m_netMsgPanel; }
    void setNetMsgPanel(Weak<CNetMsgPanel> panel) { m_netMsgPanel = panel; }
    CStartGameMenu* getStartGameMenu() const { return m_startGameMenu; }
    void setStartGameMenu(Weak<CStartGameMenu> panel) { m_startGameMenu = panel; }
    CExitFrame* getExitFrame() const { return m_exitFrame; }
    void setExitFrame(Weak<CExitFrame> popup) { m_exitFrame = popup; }

private:
    enum class Route { NothingSaved, SavedPair, Platform };
    enum class PanelTag { CreateAccount = 1, LoginAccount, AlterPwd, ServerList, StartGame, StartMenu };

    void _typeOfLogin();
    Route _loadLocalAccount();
    void _loginServer(AccountOperation operation, AccountSource source) const;
    static void _loginServer(std::string_view sessionId);
    /// One poll of the platform's sign-in.
    void _getAndroidSid();
    void _getIosSid() {}  ///< its counterpart on the other system, where there is no sign-in to poll
    static void _showOtherPlatformLoginPanel();
    void _showNotice();

    template <class Panel, class... Args>
    Panel* switchPanel(PanelTag tag, Args... args);
    void clearPanelArea();
    void _setVarForNull();
    /// Keeps the children whose tags lie within the bounds.
    void removeAllChildrenWithCleanup(bool cleanup, int upperTag, int lowerTag);

    std::string m_account;
    std::string m_digest;
    Weak<CCreateAccount> m_createAccount;
    Weak<CLoginAccount> m_loginAccount;
    Weak<CAlterPwd> m_alterPwd;
    Weak<CServerListPanel> m_serverList;
    Weak<CStartGame> m_startGame;
    Weak<CNetMsgPanel> m_netMsgPanel;
    Weak<CStartGameMenu> m_startGameMenu;
    Weak<CExitFrame> m_exitFrame;
};

}  // namespace tavik
