/*
 * Plays the server's side of a TCP connection over the loopback interface. accept(), called
 * directly or through connect(), sets the socket and client that write(), read() and hangUp() use,
 * so it must come first. The byte totals run from that moment and are compared with the client's
 * own.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

namespace tavik {
namespace {

constexpr std::chrono::seconds kPatience{10};

}  // namespace

LoopbackPeer::LoopbackPeer()
    : m_listenerHandle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      m_listener(std::make_unique<Socket>(m_listenerHandle)) {
    // The port stays 0, so the system picks a free one, which port() reads back for the client.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(m_listenerHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(m_listenerHandle, SOMAXCONN), 0);
}

void LoopbackPeer::connect(IConnector& client) {
    ASSERT_TRUE(client.Connect("127.0.0.1", port()));
    accept(client);
}

void LoopbackPeer::accept(IConnector& client) {
    // ::accept() blocks until a connection is there, so a client that failed to open one must stop
    // here.
    ASSERT_TRUE(client.traffic().open);
    m_socket = std::make_unique<Socket>(::accept(m_listenerHandle, nullptr, nullptr));
    m_client = &client;
    m_bytesWritten = m_bytesRead = 0;
    client.StartNetwork();
}

void LoopbackPeer::write(const Bytes& bytes) {
    m_socket->send(bytes);
    m_bytesWritten += bytes.size();
    // The total is cumulative: after writes of 10 and 5 bytes it waits for 15.
    EXPECT_TRUE(m_client->waitForBytes(m_bytesWritten, kPatience));
}

Bytes LoopbackPeer::read() {
    // With 30 bytes sent and 20 read, 10 are due. The max keeps the unsigned subtraction from
    // wrapping.
    Bytes bytes(std::max(m_client->traffic().bytesSent, m_bytesRead) - m_bytesRead);
    std::span missing(reinterpret_cast<char*>(bytes.data()), bytes.size());
    // A stream may deliver the bytes in several pieces.
    while (!missing.empty()) {
        const std::size_t count = m_socket->receive(missing);
        if (count == 0) {
            break;
        }
        missing = missing.subspan(count);
    }
    m_bytesRead += bytes.size();
    return bytes;
}

void LoopbackPeer::hangUp() {
    m_socket.reset();
    // No real count reaches SIZE_MAX, so only the end of the connection can satisfy this wait.
    EXPECT_TRUE(m_client->waitForBytes(SIZE_MAX, kPatience));
}

}  // namespace tavik
