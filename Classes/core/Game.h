#pragma once

#include <memory>
#include <string>

namespace tavik {

class CConnecter;
class CMainScene;

/// Holds the game's scene and its connection for the whole process, and leads from the chosen server to the town.
class CGame {
public:
    static constexpr int kLoadSteps = 22;

    static CGame* Get();

    CGame();
    ~CGame();

    CConnecter* GetConnecter() { return m_connecter.get(); }
    CMainScene* GetMainScene() { return m_scene.get(); }

    /// Loads the configuration and the texts, and empties the packs and the line-up.
    void Init();
    /// Connects to the chosen game server and logs in. A reconnect starts over from the account server.
    void Connect(bool reconnect);
    void Login(bool reconnect);
    /// Handles at most one received message.
    void Update(float seconds);
    /// Drops what the server has sent.
    void clearData();

    /// Ends the login download, which lets the tables load.
    void setLoadNetDataSuccess() { m_netDataLoaded = true; }
    /// Runs the next of the loading steps once the download has ended. Returns the load step.
    int LoadConfig();
    /// The last step run: 0 during the download, above kLoadSteps when all is loaded.
    int GetLoadIdx() const { return m_loadStep; }

    void setVersion(std::string version) { m_version = std::move(version); }
    const std::string& getVersion() const { return m_version; }

private:
    bool connectToGameServer();
    void logInToGameServer();
    void logInToAccountServer();
    void restartLoading();

    std::unique_ptr<CMainScene> m_scene;
    std::unique_ptr<CConnecter> m_connecter;
    int m_loadStep = 0;
    bool m_netDataLoaded = false;
    std::string m_version;
};

/// The distribution platform of this edition; 0 has the game's own accounts.
int getGamePlatform();

}  // namespace tavik
