#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace tavik::server {

class Server;

// The loopback listener and its connections, on one thread. A connection is named by the client's port.
class Network {
public:
    struct Traffic {
        std::uint64_t received = 0;
        std::uint64_t written = 0;
        bool open = false;
        // Nothing more is answered until the client reads what it has been sent.
        bool stalled = false;
    };

    // Throws when the port cannot be had.
    Network(Server& server, std::uint16_t port, bool padding);
    ~Network();

    std::uint16_t port() const;
    // Until SIGINT or SIGTERM.
    void run();

    // Hands over each line of the standard input, and stops at its end.
    void readLines(std::function<void(const std::string&)> onLine);
    // Sends what the sessions have waiting.
    void flush();
    Traffic traffic(std::uint16_t clientPort);
    // The role's connection, else the newest one; 0 when there is none.
    std::uint16_t clientPortOf(int roleId);
    // These throw when there is no such connection.
    void send(std::uint16_t clientPort, std::span<const std::uint8_t> message);
    void drop(std::uint16_t clientPort);

    // Sees each reply, and can withhold it by returning false.
    std::function<bool(std::span<const std::uint8_t>)> onReply;
    // After input has been dealt with, or a connection has closed.
    std::function<void()> onTraffic;

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace tavik::server
