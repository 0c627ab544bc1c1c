#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TemporaryFolder.h"

namespace tavik {

class ChildProcess;

struct SampleServerOptions {
    bool veteran = false;
    bool padding = true;
    unsigned seed = 1;
    std::string program = {};   // default: tavik-server beside this program
    std::string assets = {};    // default: the server's own
    std::string database = {};  // default: a new one
};

// A private tavik-server on a free port, with a temporary database unless given one, and a clock that stands still
// at noon.
// It ends with this object, or with this process. Every call blocks until it is done and throws on failure.
class SampleServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    // In place of a role's id: the role last prepared or logged in; the state that all players share.
    static constexpr int kPlayer = 0;
    static constexpr int kWorld = -1;
    // In place of a client's port: the connection of kPlayer, else the newest one.
    static constexpr std::uint16_t kPlayerConnection = 0;

    enum class Item { Goods = 1, Skill, Equipment, Coins, Premium, Card, Prestige, Experience, Friendship };

    struct Traffic {
        std::uint64_t written = 0;
        bool open = false;
        // The server answers no more until the client reads what it has been sent.
        bool stalled = false;
    };

    explicit SampleServer(SampleServerOptions options = {});
    ~SampleServer();

    std::uint16_t port() const { return m_port; }

    // Waits until the server has dealt with the first `sent` bytes from the client socket bound to that port, the
    // connection has closed or the server waits for the client to read, and tells how many bytes it has written to it
    // in all.
    Traffic sync(std::uint16_t clientPort, std::uint64_t sent);

    // The id of kPlayer (0 while there is none), and a way to make it another.
    int player();
    void setPlayer(int role);

    // Makes a role at once and returns its id. The next account that logs in without a role gets it.
    int prepareRole(std::string_view name = "Tester", int figure = 11);
    // A merge patch for the next role that is made, by a player or by prepareRole().
    void patchNextRole(std::string_view json);

    // Values by JSON pointer, such as "/coins" or "/cards/6000/level"; "" is the whole role.
    std::string json(std::string_view pointer = "", int role = kPlayer);
    std::int64_t number(std::string_view pointer, int role = kPlayer);
    std::string text(std::string_view pointer, int role = kPlayer);
    bool has(std::string_view pointer, int role = kPlayer);
    // The number of elements of a list or a pack.
    int count(std::string_view pointer, int role = kPlayer);

    // A JSON merge patch; null removes an element. A field that does not exist is an error. The client is not told.
    void patch(std::string_view json, int role = kPlayer);
    // Returns the slot key of the last piece. The client is not told.
    int grant(Item type, int id, int count = 1, int role = kPlayer);

    void advanceClock(std::int64_t seconds);
    std::int64_t now();

    // Sends the bytes as one reply, padded as any other.
    void push(std::span<const std::uint8_t> bytes, std::uint16_t clientPort = kPlayerConnection);
    void drop(std::uint16_t clientPort = kPlayerConnection);
    // While muted, requests take effect but their replies are lost.
    void mute(bool muted = true);

    // The messages of all connections since the last call, each with its id and without padding.
    std::vector<Bytes> takeRequests();
    std::vector<Bytes> takeReplies();

    // Kills the server and starts it again with the same port, database and time.
    void restart();
    // Kills it until restart().
    void stop();
    std::string databasePath() const;

private:
    void start();
    std::string command(const std::string& line);
    std::vector<Bytes> messages(const std::string& line);

    SampleServerOptions m_options;
    TemporaryFolder m_folder;
    std::unique_ptr<ChildProcess> m_process;
    std::uint16_t m_port = 0;
    // The time and the player when it was stopped.
    std::int64_t m_stoppedAt = 0;
    int m_stoppedPlayer = 0;
};

}  // namespace tavik
