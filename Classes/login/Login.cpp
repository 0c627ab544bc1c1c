#include "login/Login.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/Md5.h"
#include "core/Ui.h"
#include "core/Utf8String.h"
#include "engine/Director.h"
#include "engine/Lasting.h"
#include "engine/Settings.h"
#include "login/AccountRequest.h"
#include "net/Connecter.h"
#include "tables/AppConfig.h"

namespace tavik {
namespace {

constexpr auto kSavedAccountKey = "flag";

struct PairKeys {
    const char* account;
    const char* digest;
};

std::optional<PairKeys> keysOf(SavedAccount kind) {
    switch (kind) {
        case SavedAccount::Registered: return PairKeys{"account", "pwd"};
        case SavedAccount::Guest: return PairKeys{"accountLocal", "pwdLocal"};
        default: return std::nullopt;
    }
}

enum class Result : std::uint8_t { Plain = 1, Doubtful = 2, PickServer = 3 };
enum class Detail : std::uint8_t { None = 0, WrongPassword = 2, BadAccount = 3, AccountTaken = 4 };

bool ordersGuestAccount(Result result, Detail detail) {
    return result == Result::Plain && (detail == Detail::WrongPassword || detail == Detail::BadAccount);
}

/// Null unless the answer is a refusal: whatever is not listed counts as a success.
const char* refusalKey(Result result, Detail detail) {
    if (result != Result::Doubtful) {
        return nullptr;
    }
    switch (detail) {
        case Detail::None:
        case Detail::WrongPassword: return "E_PWDERROR";
        case Detail::BadAccount: return "E_ACCOUNTERROR";
        case Detail::AccountTaken: return "E_ACCOUNTUSED";
    }
    return nullptr;
}

SERVERMSG readServer(CPackage& reply, ServerState state) {
    return {.state = state,
            .defaultFlag = reply.u8(),
            .id = reply.u16(),
            .port = reply.u16(),
            .name = reply.text(kNameWidth),
            .ip = reply.text(kNameWidth)};
}

}  // namespace

CLogin* CLogin::Get() {
    return &lasting<CLogin>();
}

void CLogin::gameInit() {
    CAppConfig::Get()->Load(CAppConfig::kFile);
    CUtf8String::Get()->Load(CUtf8String::kAccountFile);
    m_saved = SavedAccount::None;
    if (settings().getInteger(kSavedAccountKey) == 0) {
        settings().setInteger(kSavedAccountKey, static_cast<int>(SavedAccount::None));
        settings().flush();
    }
}

void CLogin::connectServer() {
    connectToAccountServer();
    CGame::Get()->GetConnecter()->StartNetwork();
}

void CLogin::connectToAccountServer() {
    CConnecter* connection = CGame::Get()->GetConnecter();
    const CAppConfig& config = *CAppConfig::Get();
    // A refused port has had its line, which says what to write; port 0 would only fail again in other words.
    if (config.portRefused()) {
        connection->Close();
        return;
    }
    connection->Connect(config.server(), config.port());
}

void CLogin::gameUpdate(float seconds) {
    CGame::Get()->GetConnecter()->Update(seconds);
}

Credentials CLogin::storedPair(SavedAccount kind) {
    const auto keys = keysOf(kind);
    return keys ? Credentials{settings().getString(keys->account), settings().getString(keys->digest)} : Credentials{};
}

SavedAccount CLogin::LoadAccountPwd() {
    m_saved = SavedAccount{settings().getInteger(kSavedAccountKey)};
    m_remembered = storedPair(m_saved);
    return m_saved;
}

void CLogin::writeAccountPwd(const Credentials& pair, SavedAccount kind) {
    m_pending.reset();
    m_saved = kind;
    m_remembered = pair;
    settings().setInteger(kSavedAccountKey, static_cast<int>(kind));
    if (const auto keys = keysOf(kind)) {
        settings().setString(keys->account, pair.account);
        settings().setString(keys->digest, pair.digest);
    }
    settings().flush();
}

std::optional<Credentials> CLogin::makeGuestPair() {
    const std::optional<std::string> device = IConnector::GetSign();
    if (!device) {
        prompt(text("R_Connect"));
        return std::nullopt;
    }
    return Credentials{*device + '@', Md502x16(TAVIK_GUEST_PASSWORD)};
}

void CLogin::copyServerList(CPackage& reply) {
    _clearServerList();
    const std::optional<PendingPair> pending = std::exchange(m_pending, std::nullopt);
    reply.u8();  // a status that changes nothing
    const auto result = reply.read<Result>();
    const auto detail = reply.read<Detail>();
    if (ordersGuestAccount(result, detail)) {
        return registerGuest();
    }
    if (const char* reasonKey = refusalKey(result, detail)) {
        return showRefusal(reasonKey);
    }

    readAdmission(reply);
    if (pending) {
        writeAccountPwd(pending->pair, pending->kind);
    }
    if (m_relogin) {
        returnToServerList();
    } else if (result == Result::PickServer) {
        m_sceneInUse->replaceServerList();
    } else {
        m_saved = SavedAccount::Registered;
        m_sceneInUse->replaceStartGame();
    }
}

void CLogin::registerGuest() {
    if (const auto guest = makeGuestPair()) {
        writeAccountPwd(*guest, SavedAccount::Guest);
        accountRequest(AccountOperation::Create, AccountSource::Automatic, *guest).send();
    }
}

void CLogin::showRefusal(const char* reasonKey) {
    if (std::exchange(m_bFirstLogin, false) && getGamePlatform() == kOwnAccounts) {
        m_sceneInUse->replaceLoginAccount();
    }
    // Last, because a panel clears all prompts as it opens.
    prompt(text(reasonKey));
}

void CLogin::readAdmission(CPackage& reply) {
    m_accountId = reply.i32();
    m_checkId = reply.text(kTokenWidth);
    for (SERVERMSG& server : reply.list<ServerState>([&](ServerState state) { return readServer(reply, state); })) {
        const int index = static_cast<int>(m_servers.size());
        if (server.defaultFlag == 1) {
            m_serverIndex = index;
        }
        m_servers[index] = std::move(server);
    }
    reply.u16();
    m_paymentText = reply.text(kDigestWidth);
}

void CLogin::markRelogin() {
    m_relogin = true;
    m_pending.reset();  // it is the remembered pair that logs in again
}

void CLogin::returnToServerList() {
    director().getRunningScene()->removeAllChildren();
    m_sceneInUse = make<CLoginScene>();
    m_sceneInUse->replaceSelf();
    m_sceneInUse->replaceServerList();
}

const SERVERMSG* CLogin::findServer(int index) const {
    const auto found = m_servers.find(index);
    return found != m_servers.end() ? &found->second : nullptr;
}

void CLogin::chooseServer(int index) {
    if (const SERVERMSG* server = findServer(index)) {
        SetServerIdx(index);
        SetIP(server->ip);
        SetGamePort(server->port);
    }
}

void CLogin::chooseDefaultServer() {
    const auto marked =
        std::ranges::find_if(m_servers, [](const auto& entry) { return entry.second.defaultFlag != 0; });
    chooseServer(marked != m_servers.end() ? marked->first : 0);
}

}  // namespace tavik
