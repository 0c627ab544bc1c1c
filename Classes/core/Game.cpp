/*
 * Brings the game from start-up to a login and resets it for a new session. The process-wide CGame
 * owns the scene and the connector; entering the scene calls Init and then Connect, and the
 * scene's update passes each frame's time on to the connector. A first connection starts the
 * network and logs in to the game server, while a reconnect wipes the old session's data and goes
 * through the account server.
 */
#include "core/Game.h"

#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Utf8String.h"
#include "data/CardManager.h"
#include "data/User.h"
#include "engine/Lasting.h"
#include "host/Host.h"
#include "login/AccountRequest.h"
#include "login/LoginLayer.h"
#include "net/Connecter.h"
#include "tables/AppConfig.h"

namespace tavik {
namespace {

void emptyPacksAndLineup() {
    CUser* user = CUser::Get();
    user->deleteGoodsBakePack();
    user->deleteSkillPack();
    user->deleteEquipPack();
    user->deleteCardPack();
    user->initAllBackpack();
    CCardManager::Get()->Initialise();

    // These counts lie in the player data, apart from the packs, so they are zeroed along with
    // them.
    USERDATA& data = player();
    data.cardCount = data.equipCount = data.goodsCount = data.skillCount = data.fragmentCount = 0;
}

void dropFeatureData(CMainScene& holder) {
    holder.setNewFriendData(nullptr);
    holder.setNewCardMapData(nullptr);
    holder.setMessageData(nullptr);
    holder.setPilotData(nullptr);
    holder.setBoxListData(nullptr);
    holder.setWorldChatData(nullptr);
    holder.setEctypeData(nullptr);
    holder.setHelperData(nullptr);
    holder.setTaskAllData(nullptr);
    holder.setDefierData(nullptr);
}

}  // namespace

CGame* CGame::Get() {
    return &lasting<CGame>();
}

CMainScene& scene() {
    return *CGame::Get()->GetMainScene();
}

int getGamePlatform() {
    return host().platformCode();
}

// The scene is constructed while CGame itself still is, so its constructor must not call scene(),
// which goes through CGame::Get().
CGame::CGame() : m_scene(std::make_unique<CMainScene>()), m_connecter(std::make_unique<CConnecter>()) {}

// Defined here because the unique_ptr members need the complete CMainScene and CConnecter, which
// the header only declares.
CGame::~CGame() = default;

void CGame::Init() {
    restartLoading();
    CAppConfig::Get()->Load(CAppConfig::kFile);
    CUtf8String::Get()->Load(CUtf8String::kFile);
    CCardManager::Get()->Initialise();
    CSoundController::instance();
    CUser::Get()->initAllBackpack();
}

void CGame::Connect(bool reconnect) {
    m_connecter->SetNetState(true);
    const bool connected = connectToGameServer();
    // The old data goes before the new login is sent, so nothing that the new session delivers is
    // wiped with it.
    if (reconnect) {
        clearData();
    } else if (connected) {
        m_connecter->StartNetwork();
    } else {
        // The game login has no time-out, so the loading screen would stay for ever.
        return m_connecter->abandon();
    }
    Login(reconnect);
}

bool CGame::connectToGameServer() {
    return m_connecter->Connect(login().GetIP(), login().GetPort());
}

void CGame::Login(bool reconnect) {
    if (reconnect) {
        logInToAccountServer();
    } else {
        logInToGameServer();
    }
}

void CGame::logInToGameServer() {
    // With no server chosen the pointer is null and the request carries id 0.
    const SERVERMSG* server = login().chosenServer();
    request(Request::GameLogin)
        .i32(login().GetLoginAccount())
        .text(login().getCheckId(), kTokenWidth)
        .u16(server ? server->id : 0)
        .send();
    m_scene->replaceLoading();
    if (CLoginLayer* loading = m_scene->getLoginLayer()) {
        loading->SetProg(0);
    }
}

void CGame::logInToAccountServer() {
    login().markRelogin();
    // The receive thread is already serving this connector, so only the socket changes.
    login().connectToAccountServer();
    accountRequest(AccountOperation::LogIn, AccountSource::Player, login().remembered()).sendAndWait();
}

void CGame::Update(float seconds) {
    m_connecter->Update(seconds);
}

void CGame::clearData() {
    m_connecter->clearQueue();
    restartLoading();
    emptyPacksAndLineup();
    m_scene->releaseFightManager();
    fight().releaseAllData();
    fight().removeFightAndDotData();
    dropFeatureData(*m_scene);
}

void CGame::restartLoading() {
    // Step 0 with the flag down makes LoadConfig wait for the next setLoadNetDataSuccess.
    m_loadStep = 0;
    m_netDataLoaded = false;
}

}  // namespace tavik
