/*
 * Plays the client's side of the protocol over a plain TCP socket. After each send(), collect()
 * asks the server how much it has written on this connection and reads exactly that into the
 * inbox, from which receive() takes the oldest message. This rests on the running totals m_sent
 * and m_received, so bytes that bypass them would break the count.
 */
#include "support/BotClient.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace tavik {
namespace {

constexpr int kPlatformCode = 1001;
constexpr int kServerId = 1;
constexpr std::size_t kTokenWidth = 64;
constexpr std::uint16_t kLongestRequest = 1024;

void expect(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw std::runtime_error("bot: " + otherwise);
    }
}

std::string promptText(CPackage& prompt) {
    return prompt.text(prompt.u16());
}

}  // namespace

BotClient::BotClient(SampleServer& server, int receiveBuffer)
    : m_server(server), m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The size has to be set before connect(), as TCP settles its window scaling during the
    // handshake.
    if (receiveBuffer != 0) {
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // getsockname() overwrites the server's address with this socket's own, so m_port is the local
    // port, which collect() passes to sync() to name the connection.
    expect(connect(m_socket, generic, size) == 0 && getsockname(m_socket, generic, &size) == 0, "cannot connect");
    m_port = ntohs(address.sin_port);
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

BotClient::~BotClient() {
    close(m_socket);
}

int BotClient::login(std::string_view name, int figure) {
    const int player = m_server.player();
    CPackage account =
        ask(request(Request::PlatformLogin).u16(kPlatformCode).text(name, kTokenWidth), Reply::AccountLogin);
    account.text(3);  // status, result, detail
    CPackage gameLogin = request(Request::GameLogin).i32(account.i32());
    gameLogin.text(account.text(kTokenWidth), kTokenWidth).u16(kServerId);

    send(gameLogin);
    // For an account without a role the first answer is NoRoleYet. The role is then made and the
    // same login sent again, so both paths go on to expect GameLogin.
    if (!m_inbox.empty() && Reply{m_inbox.front().id()} == Reply::NoRoleYet) {
        m_inbox.pop_front();
        const CPackage create = request(Request::CreateRole).u8(figure).text(name, kNameWidth);
        expect(ask(create, Reply::RoleCreated).flag(), "the role was refused");
        send(gameLogin);
    }
    expect(receive(Reply::GameLogin).flag(), "the login was refused");

    const int id = m_server.player();
    // The login has changed the server's player, so the earlier one is put back. With 7 before and
    // 9 logging in, the server keeps 7 and login() returns 9; with 0 before, it keeps 9.
    m_server.setPlayer(player != 0 ? player : id);
    return id;
}

CPackage BotClient::request(Request id) {
    return CPackage(kLongestRequest).pushHead(id);
}

void BotClient::send(std::span<const std::uint8_t> bytes) {
    expect(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot send");
    m_sent += bytes.size();
    collect();
}

void BotClient::sendUnheard(std::span<const std::uint8_t> bytes) {
    // A full socket buffer fails here at once instead of blocking. Replies stay in the socket
    // until readReplies() or a later collect() reads them.
    expect(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(bytes),
           "cannot send at once");
    m_sent += bytes.size();
}

std::vector<CPackage> BotClient::readReplies(std::size_t count) {
    std::vector<CPackage> replies;
    std::vector<std::uint8_t> bytes(CPackage::kReplyCapacity);
    while (replies.size() < count) {
        // MSG_WAITALL blocks until a whole padded reply is there, so asking for more replies than
        // the server sends would hang.
        expect(recv(m_socket, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes), "cannot receive");
        m_received += bytes.size();
        replies.emplace_back(CPackage::received(bytes)).readHead();
    }
    return replies;
}

void BotClient::collect() {
    SampleServer::Traffic traffic;
    // Reading makes room in the socket, so a stalled server can write on and the next round
    // fetches the rest.
    do {
        traffic = m_server.sync(m_port, m_sent);
        expect(traffic.open, "the connection is closed");
        // The first comparison keeps the unsigned subtraction from wrapping. With five replies
        // written and two received so far, three are read.
        expect(traffic.written >= m_received && (traffic.written - m_received) % CPackage::kReplyCapacity == 0,
               "a reply is not padded");
        for (CPackage& reply : readReplies((traffic.written - m_received) / CPackage::kReplyCapacity)) {
            m_inbox.push_back(std::move(reply));
        }
    } while (traffic.stalled);
}

CPackage BotClient::receive(Reply id) {
    collect();
    const std::string wanted = "expected message " + std::to_string(static_cast<int>(id));
    expect(!m_inbox.empty(), wanted + ", but none came");
    CPackage message = std::move(m_inbox.front());
    m_inbox.pop_front();
    if (const Reply got{message.id()}; got != id) {
        expect(false, wanted + ", not " + (got == Reply::Prompt ? promptText(message) : std::to_string(message.id())));
    }
    return message;
}

std::vector<CPackage> BotClient::receiveAll() {
    collect();
    const std::deque<CPackage> all = std::exchange(m_inbox, {});
    return {all.begin(), all.end()};
}

std::string BotClient::receivePrompt() {
    CPackage prompt = receive(Reply::Prompt);
    return promptText(prompt);
}

CPackage BotClient::ask(const CPackage& message, Reply id) {
    send(message);
    return receive(id);
}

}  // namespace tavik
