#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "login/LoginScene.h"

namespace tavik {

class CPackage;

/// Any other value is an ordinary open server.
enum class ServerState : std::uint8_t { Closed = 1, New = 2, Busy = 3 };

/// One game server of the account server's list.
struct SERVERMSG {
    ServerState state{};
    int defaultFlag = 0;
    std::uint16_t id = 0;
    std::uint16_t port = 0;
    std::string name{};
    std::string ip{};
};

/// Which of the two stored pairs is in use.
enum class SavedAccount { None = -1, Registered = 1, Guest = 2 };

/// An account and the digest of its password.
struct Credentials {
    std::string account;
    std::string digest;

    bool operator==(const Credentials&) const = default;
};

/// What the process knows of its account: the saved pair, the account server's answer and the chosen game server.
class CLogin {
public:
    static CLogin* Get();

    /// The scene in use: a re-login makes a new one.
    CLoginScene* GetLoginScene() { return m_sceneInUse; }

    void gameInit();
    /// A failure shows only as a reply that never comes.
    void connectServer();
    /// Replaces the connection by one to the account server of `AppConfig.xml`, without starting the receive thread.
    void connectToAccountServer();
    void gameUpdate(float seconds);

    SavedAccount GetFlag() const { return m_saved; }
    /// Leaves the store as it is.
    void setFlag(SavedAccount saved) { m_saved = saved; }
    SavedAccount LoadAccountPwd();
    void writeAccountPwd(const Credentials& pair, SavedAccount kind);
    /// Stores the pair once the server has accepted it, so that a refused one never replaces one that works.
    void saveWhenAccepted(Credentials pair, SavedAccount kind) { m_pending = {std::move(pair), kind}; }
    /// The pair last stored or loaded.
    const Credentials& remembered() const { return m_remembered; }
    /// Both texts are empty when there is none.
    static Credentials storedPair(SavedAccount kind);
    /// The pair of this device's guest account. Prompts and gives nothing when the device has no name.
    static std::optional<Credentials> makeGuestPair();

    /// Handles the account server's answer to any kind of login.
    void copyServerList(CPackage& reply);
    int GetLoginAccount() const { return m_accountId; }
    const std::string& getCheckId() const { return m_checkId; }
    const std::string& paymentText() const { return m_paymentText; }

    /// By position in the reply, from 0.
    const std::map<int, SERVERMSG>& GetServerList() const { return m_servers; }
    /// Both are null when the list has no such entry.
    const SERVERMSG* findServer(int index) const;
    const SERVERMSG* chosenServer() const { return findServer(m_serverIndex); }
    void chooseServer(int index);
    /// The first server that is marked as the default, or else the first.
    void chooseDefaultServer();

    void SetServerIdx(int index) { m_serverIndex = index; }
    int GetServerIdx() const { return m_serverIndex; }
    void SetIP(std::string ip) { m_ip = std::move(ip); }
    const std::string& GetIP() const { return m_ip; }
    void SetGamePort(std::uint16_t port) { m_port = port; }
    std::uint16_t GetPort() const { return m_port; }

    /// True until a login has been refused or the account panel has opened.
    static bool GetFirstLogin() { return m_bFirstLogin; }
    static void SetFirstLogin(bool first) { m_bFirstLogin = first; }
    bool isRelogin() const { return m_relogin; }
    /// From now on a login leads to the server list of a new login scene.
    void markRelogin();
    bool isVersionGatePending() const { return m_versionGatePending; }
    void openVersionGate() { m_versionGatePending = false; }

private:
    struct PendingPair {
        Credentials pair;
        SavedAccount kind;
    };

    void _clearServerList() { m_servers.clear(); }
    void registerGuest();
    void showRefusal(const char* reasonKey);
    void readAdmission(CPackage& reply);
    void returnToServerList();

    static inline bool m_bFirstLogin = true;

    CLoginScene m_scene;
    Ref<CLoginScene> m_sceneInUse = &m_scene;
    bool m_versionGatePending = true;
    bool m_relogin = false;

    SavedAccount m_saved = SavedAccount::None;
    Credentials m_remembered;
    std::optional<PendingPair> m_pending;

    int m_accountId = 0;
    std::string m_checkId;
    std::string m_paymentText;

    std::map<int, SERVERMSG> m_servers;
    int m_serverIndex = 0;
    std::string m_ip;
    std::uint16_t m_port = 0;
};

inline CLogin& login() {
    return *CLogin::Get();
}

inline CLoginScene& loginScene() {
    return *login().GetLoginScene();
}

}  // namespace tavik
