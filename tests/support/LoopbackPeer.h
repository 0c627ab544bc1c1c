#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/Connector.h"

namespace tavik {

using Bytes = std::vector<std::uint8_t>;

/// The server's end of a real connection, worked by the test itself.
class LoopbackPeer {
public:
    LoopbackPeer();

    std::uint16_t port() const { return m_listener->localPort(); }

    /// Connects `client` to this peer and starts its receive thread.
    void connect(IConnector& client);
    /// Takes up the connection that `client` has opened to `port()`.
    void accept(IConnector& client);

    /// Writes in one piece, and returns once the client has queued it.
    void write(const Bytes& bytes);
    /// What the client has sent since the last call.
    Bytes read();
    /// Closes, and returns once the client has noticed.
    void hangUp();

private:
    int m_listenerHandle;
    std::unique_ptr<Socket> m_listener;
    std::unique_ptr<Socket> m_socket;
    IConnector* m_client = nullptr;
    std::size_t m_bytesWritten = 0;
    std::size_t m_bytesRead = 0;
};

}  // namespace tavik
