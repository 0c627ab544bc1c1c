/*
 * Wraps one IPv4 TCP handle from connecting to closing. The static functions work before a socket
 * exists: one turns a host name into dotted text, the other takes dotted text and a port and
 * yields a connected object. That object owns the handle until its destructor closes it. System
 * calls report failures through errno, so the helpers keep that value intact until it has been
 * turned into text for the caller.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tavik {
namespace {

constexpr int kConnectTimeoutMs = 3000;

bool connectTo(int handle, const sockaddr_in& peer) {
    return ::connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
}

// Leaves the reason of a failure in errno.
bool finishesConnecting(int handle) {
    // Either event counts as the end of the attempt, since a refused connection makes the handle
    // ready as well.
    pollfd wanted{.fd = handle, .events = POLLIN | POLLOUT, .revents = 0};
    if (poll(&wanted, 1, kConnectTimeoutMs) != 1) {
        errno = ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return false;
    }
    // Readiness alone does not mean success. The pending socket error decides, and it goes into
    // errno because the caller reads the reason there.
    errno = error;
    return error == 0;
}

bool connectWithTimeout(int handle, const sockaddr_in& peer) {
    const int flags = fcntl(handle, F_GETFL);
    // In this mode connect returns at once with EINPROGRESS, which leaves the waiting to poll and
    // its time limit.
    fcntl(handle, F_SETFL, flags | O_NONBLOCK);
    const bool connected = connectTo(handle, peer) || (errno == EINPROGRESS && finishesConnecting(handle));
    // The fcntl call that restores the flags may overwrite errno, so the reason is saved before it
    // and put back after it.
    const int reason = errno;
    fcntl(handle, F_SETFL, flags);
    errno = reason;
    return connected;
}

}  // namespace

std::unique_ptr<Socket> Socket::connect(const std::string& address, std::uint16_t port, ConnectMode mode,
                                        std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why) {
            *why = std::move(reason);
        }
        return nullptr;
    };
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        return fail("not an IPv4 address in dotted form: write one such as 127.0.0.1");
    }
    if (port == 0) {
        return fail("no port");
    }
    const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        return fail(std::strerror(errno));
    }
    // From here the object owns the handle, so a failed connect closes it on return. The error
    // text is built before that close can change errno.
    auto socket = std::make_unique<Socket>(handle);
    // A request that follows one without a reply must not wait for the peer's delayed acknowledgement.
    const int on = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (mode == ConnectMode::Blocking ? connectTo(handle, peer) : connectWithTimeout(handle, peer)) {
        return socket;
    }
    return fail(std::strerror(errno));
}

std::optional<std::string> Socket::resolve(const std::string& hostName) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, &wanted, &found) != 0) {
        return std::nullopt;
    }
    std::array<char, INET_ADDRSTRLEN> dotted{};
    // The text is copied into the array before the address list is freed, and the returned string
    // ends at the array's first zero byte.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted.data(), dotted.size());
    freeaddrinfo(found);
    return dotted.data();
}

Socket::~Socket() {
    close(m_handle);
}

bool Socket::send(std::span<const std::uint8_t> bytes) const {
    while (!bytes.empty()) {
        // The kernel may accept only part of the data: of 100 bytes with 60 written, the next
        // round sends the remaining 40. MSG_NOSIGNAL turns a write to a closed peer into an error
        // instead of a signal that would end the process.
        const ssize_t written = ::send(m_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::size_t Socket::receive(std::span<char> buffer) const {
    ssize_t count = 0;
    do {
        // A read interrupted by a signal is repeated, because returning 0 for it would look like
        // the end of the connection.
        count = recv(m_handle, buffer.data(), buffer.size(), 0);
    } while (count < 0 && errno == EINTR);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void Socket::shutDown() const {
    shutdown(m_handle, SHUT_RDWR);
}

std::uint16_t Socket::localPort() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(m_handle, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

}  // namespace tavik
