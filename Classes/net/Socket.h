#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tavik {

enum class ConnectMode {
    Blocking,     ///< waits as long as the system does
    NonBlocking,  ///< gives up after three seconds
};

/// A connected TCP socket. One thread may receive while another sends or shuts it down.
class Socket {
public:
    /// Null when `address` is no dotted IPv4 address, the port is 0 or the connection fails; `why` then says which.
    static std::unique_ptr<Socket> connect(const std::string& address, std::uint16_t port, ConnectMode mode,
                                           std::string* why = nullptr);
    /// The host's first IPv4 address as dotted text.
    static std::optional<std::string> resolve(const std::string& hostName);

    /// Takes over an open handle.
    explicit Socket(int handle) : m_handle(handle) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Writes all of `bytes`; false when the connection is broken.
    bool send(std::span<const std::uint8_t> bytes) const;
    /// Waits for one read and returns its byte count: 0 once the connection has ended, for whatever reason.
    std::size_t receive(std::span<char> buffer) const;
    /// Ends the connection and wakes a waiting `receive`, which closing the handle would not do.
    void shutDown() const;

    std::uint16_t localPort() const;

private:
    int m_handle;
};

}  // namespace tavik
