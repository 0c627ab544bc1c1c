#include "server/frame/Network.h"

#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>
#include <csignal>
#include <optional>
#include <utility>

#include "server/frame/Server.h"

namespace tavik::server {
namespace {

using asio::ip::tcp;
using Bytes = std::vector<std::uint8_t>;

// A client that is this far behind in reading is not answered until it catches up; only messages that other players
// cause can take it further.
constexpr std::size_t kStallingBacklog = 256 << 10;
// Only a client that has stopped reading gets this far behind.
constexpr std::size_t kLongestBacklog = 32 << 20;

struct Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    std::uint16_t clientPort = 0;
    // Null once closed.
    Session* session = nullptr;
    Network::Traffic traffic{.open = true};
    std::array<std::uint8_t, 4096> input{};
    // How much of the last read is not yet answered.
    std::size_t unanswered = 0;
    Bytes writing;
    Bytes waiting;

    std::size_t backlog() const { return writing.size() + waiting.size(); }
};

using Link = std::shared_ptr<Connection>;

}  // namespace

class Network::Loop {
public:
    Loop(Network& network, Server& server, std::uint16_t port, bool padding)
        : m_network(network),
          m_server(server),
          m_padding(padding),
          m_acceptor(m_context, {asio::ip::address_v4::loopback(), port}) {
        m_acceptor.non_blocking(true);
        m_signals.async_wait([this](std::error_code, int) { m_context.stop(); });
        awaitClients();
    }

    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }
    void run() { m_context.run(); }

    void readLines(std::function<void(const std::string&)> onLine) {
        m_onLine = std::move(onLine);
        m_input.emplace(m_context, STDIN_FILENO);
        readInput();
    }

    // A client can have connected without the loop having heard of it yet.
    const std::vector<Link>& connections() {
        acceptClients();
        return m_connections;
    }

    Link find(std::uint16_t clientPort) {
        for (const Link& link : connections()) {
            if (link->clientPort == clientPort) {
                return link;
            }
        }
        return nullptr;
    }

    Link require(std::uint16_t clientPort) {
        Link link = find(clientPort);
        if (!link) {
            throw std::invalid_argument("there is no such connection");
        }
        return link;
    }

    Traffic traffic(std::uint16_t clientPort) {
        const Link link = find(clientPort);
        return link ? link->traffic : m_closed[clientPort];
    }

    void flush() {
        for (const Link& link : m_connections) {
            for (const CPackage& reply : std::exchange(link->session->outgoing, {})) {
                if (!m_network.onReply || m_network.onReply(reply.bytes())) {
                    send(link, reply.bytes());
                }
            }
        }
    }

    // The client takes one read of a full buffer as one message, so padding keeps replies apart.
    void send(const Link& link, std::span<const std::uint8_t> message) {
        if (link->waiting.size() > kLongestBacklog) {
            return;
        }
        const std::size_t size = std::max<std::size_t>(message.size(), m_padding ? CPackage::kReplyCapacity : 0);
        link->waiting.insert(link->waiting.end(), message.begin(), message.end());
        link->waiting.resize(link->waiting.size() + size - message.size());
        link->traffic.written += size;
        write(link);
    }

    void close(const Link& link) {
        if (link->session == nullptr) {
            return;
        }
        std::error_code ignored;
        link->socket.close(ignored);
        link->traffic.open = false;
        m_closed[link->clientPort] = link->traffic;
        std::erase(m_connections, link);
        m_server.disconnect(*std::exchange(link->session, nullptr));
        settle();
    }

private:
    void awaitClients() {
        m_acceptor.async_wait(tcp::acceptor::wait_read, [this](std::error_code error) {
            if (!error) {
                acceptClients();
                awaitClients();
            }
        });
    }

    void acceptClients() {
        while (true) {
            std::error_code error;
            tcp::endpoint client;
            tcp::socket socket = m_acceptor.accept(client, error);
            if (error) {
                return;
            }
            socket.set_option(tcp::no_delay(true), error);
            const Link link = m_connections.emplace_back(std::make_shared<Connection>(std::move(socket)));
            link->clientPort = client.port();
            link->session = &m_server.connect();
            link->session->serverPort = port();
            read(link);
        }
    }

    void read(const Link& link) {
        link->socket.async_read_some(asio::buffer(link->input), [this, link](std::error_code error, std::size_t size) {
            if (error || link->session == nullptr) {
                return close(link);
            }
            m_server.receive(*link->session, std::span(link->input).first(size));
            link->unanswered = size;
            serve(link);
        });
    }

    // One request at a time, and then the other connections have their turn.
    void serve(const Link& link) {
        if (link->session == nullptr) {
            return;
        }
        if (link->backlog() > kStallingBacklog) {
            link->traffic.stalled = true;
            return settle();
        }
        if (!m_server.answer(*link->session)) {
            link->traffic.received += std::exchange(link->unanswered, 0);
            settle();
            return read(link);
        }
        settle();
        asio::post(m_context, [this, link] { serve(link); });
    }

    void write(const Link& link) {
        if (!link->writing.empty() || link->waiting.empty()) {
            return;
        }
        link->writing.swap(link->waiting);
        // A failure is left to the read, which first gets the requests that the client sent before it left.
        asio::async_write(link->socket, asio::buffer(link->writing), [this, link](std::error_code, std::size_t) {
            link->writing.clear();
            write(link);
            if (std::exchange(link->traffic.stalled, false)) {
                serve(link);
            }
        });
    }

    void settle() {
        flush();
        if (m_network.onTraffic) {
            m_network.onTraffic();
        }
    }

    void readInput() {
        m_input->async_read_some(asio::buffer(m_inputBuffer), [this](std::error_code error, std::size_t size) {
            if (error) {
                return m_context.stop();
            }
            for (const char letter : std::span(m_inputBuffer).first(size)) {
                if (letter == '\n') {
                    m_onLine(std::exchange(m_line, {}));
                } else {
                    m_line += letter;
                }
            }
            readInput();
        });
    }

    Network& m_network;
    Server& m_server;
    bool m_padding;
    asio::io_context m_context{1};
    tcp::acceptor m_acceptor;
    asio::signal_set m_signals{m_context, SIGINT, SIGTERM};
    std::vector<Link> m_connections;
    std::map<std::uint16_t, Traffic> m_closed;

    std::optional<asio::posix::stream_descriptor> m_input;
    std::array<char, 4096> m_inputBuffer{};
    std::string m_line;
    std::function<void(const std::string&)> m_onLine;
};

Network::Network(Server& server, std::uint16_t port, bool padding)
    : m_loop(std::make_unique<Loop>(*this, server, port, padding)) {}

Network::~Network() = default;

std::uint16_t Network::port() const {
    return m_loop->port();
}

void Network::run() {
    m_loop->run();
}

void Network::readLines(std::function<void(const std::string&)> onLine) {
    m_loop->readLines(std::move(onLine));
}

void Network::flush() {
    m_loop->flush();
}

Network::Traffic Network::traffic(std::uint16_t clientPort) {
    return m_loop->traffic(clientPort);
}

std::uint16_t Network::clientPortOf(int roleId) {
    std::uint16_t clientPort = 0;
    for (const Link& link : m_loop->connections()) {
        clientPort = link->clientPort;
        if (roleId != 0 && link->session->roleId == roleId) {
            break;
        }
    }
    return clientPort;
}

void Network::send(std::uint16_t clientPort, std::span<const std::uint8_t> message) {
    m_loop->send(m_loop->require(clientPort), message);
}

void Network::drop(std::uint16_t clientPort) {
    m_loop->close(m_loop->require(clientPort));
}

}  // namespace tavik::server
