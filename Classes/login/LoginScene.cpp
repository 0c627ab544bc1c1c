#include "login/LoginScene.h"

#include "core/Game.h"
#include "core/Ui.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "host/Host.h"
#include "login/AccountRequest.h"
#include "login/AlterPwd.h"
#include "login/CreateAccount.h"
#include "login/GameNotice.h"
#include "login/LoginAccount.h"
#include "login/PlatformClassify.h"
#include "login/ServerListPanel.h"
#include "login/StartGame.h"
#include "login/StartGameMenu.h"
#include "net/NetMsgPanel.h"
#include "net/VersionCheck.h"
#include "town/ExitFrame.h"
#include "widgets/PromptBoxLayer.h"

namespace tavik {
namespace {

// What is tagged from kLowest to kHighest stays when the panel changes.
enum BackgroundTag : int { kLowest = -100, kPicture, kFlames, kEmbers, kVersion, kHighest = -10 };

constexpr int kSignInPriority = 10;

}  // namespace

CLoginScene::CLoginScene() {
    init();
}

bool CLoginScene::init() {
    if (!place(this, sprite("ui/loading.jpg"), kWindowCentre, {.tag = kPicture})) {
        return false;
    }
    place(this, particles("particles/lhuo1.plist"), {kWindowCentre.x, 0}, {.tag = kFlames});
    place(this, particles("particles/lhuo2.plist"), {kWindowCentre.x, 0}, {.tag = kEmbers});
    CVersionCheck::getVersion();
    place(this, label(CGame::Get()->getVersion(), {.size = 20}), {15, kWindowSize.height - 15},
          {.z = 1, .tag = kVersion, .anchor = anchor::kLeft});
    if (getGamePlatform() != kOwnAccounts) {
        const ButtonOptions wholeScreen{.priority = kSignInPriority, .size = kWindowSize};
        place(this, getButton(nullptr, _showOtherPlatformLoginPanel, wholeScreen), kWindowCentre);
    }
    _showNotice();
    scheduleUpdate();
    return true;
}

void CLoginScene::_showNotice() {
    addChild(CGameNotice::create(), CGameNotice::kZ, CGameNotice::kTag);
}

void CLoginScene::_showOtherPlatformLoginPanel() {
    CPlatformClassify::showLoginPanel();
}

void CLoginScene::replaceSelf() {
    director().replaceScene(this, 1);
}

void CLoginScene::onEnter() {
    Scene::onEnter();
    if (login().isRelogin()) {
        return login().connectServer();  // the server list is up already
    }
    login().gameInit();
    login().connectServer();
    _typeOfLogin();
}

void CLoginScene::update(float seconds) {
    login().gameUpdate(seconds);
}

void CLoginScene::_typeOfLogin() {
    switch (_loadLocalAccount()) {
        case Route::NothingSaved: return replaceStartMenu();
        case Route::SavedPair: return _loginServer(AccountOperation::LogIn, AccountSource::Automatic);
        case Route::Platform: return schedule(&CLoginScene::_getAndroidSid, 0.3f);
    }
}

CLoginScene::Route CLoginScene::_loadLocalAccount() {
    if (getGamePlatform() != kOwnAccounts) {
        return Route::Platform;
    }
    if (login().LoadAccountPwd() == SavedAccount::None) {
        return Route::NothingSaved;
    }
    m_account = login().remembered().account;
    m_digest = login().remembered().digest;
    return Route::SavedPair;
}

std::string CLoginScene::getAccount(bool reload) {
    if (reload) {
        _loadLocalAccount();
    }
    return m_account;
}

void CLoginScene::_loginServer(AccountOperation operation, AccountSource source) const {
    accountRequest(operation, source, {m_account, m_digest}).send();
}

void CLoginScene::_loginServer(std::string_view sessionId) {
    request(Request::PlatformLogin).u16(getGamePlatform()).text(sessionId, kTokenWidth).sendAndWait();
}

void CLoginScene::_getAndroidSid() {
    const std::string sessionId = host().gamePlatform().value_or("");
    if (!sessionId.empty() && sessionId != "0") {
        unschedule(&CLoginScene::_getAndroidSid);
        _loginServer(sessionId);
    }
}

template <class Panel, class... Args>
Panel* CLoginScene::switchPanel(PanelTag tag, Args... args) {
    clearPanelArea();
    return place(this, createNode<Panel>(args...), {}, {.z = 1, .tag = tag});
}

void CLoginScene::replaceCreate(std::string_view suggestedAccount) {
    setCreateAccount(switchPanel<CCreateAccount>(PanelTag::CreateAccount, suggestedAccount));
}

void CLoginScene::replaceLoginAccount() {
    CLogin::SetFirstLogin(false);
    setLoginAccount(switchPanel<CLoginAccount>(PanelTag::LoginAccount));
}

void CLoginScene::replaceAlterPwd() {
    setAlterPwd(switchPanel<CAlterPwd>(PanelTag::AlterPwd));
}

void CLoginScene::replaceServerList() {
    setServerList(switchPanel<CServerListPanel>(PanelTag::ServerList));
}

void CLoginScene::replaceStartGame() {
    setStartGame(switchPanel<CStartGame>(PanelTag::StartGame));
}

void CLoginScene::replaceStartMenu() {
    setStartGameMenu(switchPanel<CStartGameMenu>(PanelTag::StartMenu));
}

void CLoginScene::replaceReconnect(ReconnectKind kind) {
    clearPanelArea();
    setNetMsgPanel(place(this, createNode<CNetMsgPanel>(kind), {}, {.z = kZReconnect}));
}

void CLoginScene::exitFrameAffirm() {
    if (!getExitFrame()) {
        setExitFrame(place(this, createNode<CExitFrame>(), {}, {.z = kZExitFrame}));
    }
}

void CLoginScene::clearPanelArea() {
    _setVarForNull();
    removeAllChildrenWithCleanup(true, kHighest, kLowest);
    setExitFrame(nullptr);
}

void CLoginScene::_setVarForNull() {
    CPromptBoxLayer::freeInstance();
    setCreateAccount(nullptr);
    setLoginAccount(nullptr);
    setAlterPwd(nullptr);
    setServerList(nullptr);
    setStartGame(nullptr);
    setNetMsgPanel(nullptr);
    setStartGameMenu(nullptr);
}

void CLoginScene::removeAllChildrenWithCleanup(bool cleanup, int upperTag, int lowerTag) {
    for (const Ref<Node>& child : std::vector(getChildren())) {
        if (child->getTag() > upperTag || child->getTag() < lowerTag) {
            removeChild(child, cleanup);
        }
    }
}

}  // namespace tavik
