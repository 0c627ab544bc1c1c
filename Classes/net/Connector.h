#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "net/Package.h"
#include "net/Socket.h"

namespace tavik {

/// The one TCP connection of the process, first to the account server and then to the game server.
///
/// The protocol has no lengths: one read is one message. A thread queues them, and `Update` hands over
/// one a frame. Everything else belongs to the main thread.
class IConnector {
public:
    /// What has passed over the current connection; all zero while there is none.
    struct Traffic {
        std::uint16_t localPort = 0;
        std::size_t bytesSent = 0;
        std::size_t bytesReceived = 0;  ///< counted as they are queued
        bool open = false;              ///< false once either side has closed
    };

    /// Far more than the server ever sends at once (the login download, a fight's rounds). A server that runs
    /// further ahead of the frames is given up as a lost connection: what is queued is dropped for the one empty
    /// message of a closed connection, and nothing more is read from it.
    static constexpr std::size_t kLongestQueue = 1024;

    IConnector() = default;
    virtual ~IConnector();

    /// Applies one received message.
    virtual void AnalysisPackage(CPackage& message);

    /// Replaces the connection by one to a dotted IPv4 address.
    bool Connect(const std::string& address, std::uint16_t port, ConnectMode mode = ConnectMode::Blocking);
    bool ConnectRN(const std::string& hostName, std::uint16_t port, ConnectMode mode = ConnectMode::Blocking);
    /// Nothing more is queued from a connection closed this way.
    void Close();
    bool Send(const CPackage& package);

    /// Starts the receive thread unless it runs. It serves every later connection as well.
    void StartNetwork();
    /// Closes the connection and ends the receive thread.
    void StopNetwork();

    void Update(float frameTime);
    /// For a driver that looks at each message before the game does: `Update` hands over at most that many more,
    /// or any number while there is no limit.
    void limitHandover(std::optional<std::size_t> messages) { m_handover = messages; }
    /// Takes the oldest queued message. An empty one means that the server has closed the connection.
    std::optional<CPackage> GetNetPackage();
    /// A copy of that message, which stays queued.
    std::optional<CPackage> peekNetPackage() const;
    void clearQueue();

    /// The device's MAC address, which names its guest account.
    static std::optional<std::string> GetSign();

    Traffic traffic() const;
    std::size_t queueLength() const;
    /// Blocks until the current connection has queued `totalBytes` in all, or has ended. False on time-out.
    bool waitForBytes(std::size_t totalBytes, std::chrono::milliseconds timeout) const;

private:
    static CPackage Recv(const Socket& socket);
    void receiveMessages();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::shared_ptr<Socket> m_socket;  ///< shared so that the handle outlives a read that is under way
    Traffic m_traffic;
    std::deque<CPackage> m_requestQueue;
    bool m_running = false;
    std::optional<std::size_t> m_handover;
    std::thread m_thread;
};

}  // namespace tavik
