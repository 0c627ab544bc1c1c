#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/SampleServer.h"
#include "net/MessageIds.h"
#include "net/Package.h"

namespace tavik {

// A player without a game: a bare connection to a sample server that pads its replies.
// It never waits for a message that is not coming, and throws on whatever it did not expect.
//
//   CPackage tree = bot.ask(BotClient::request(Request::Tree), Reply::Tree);
class BotClient {
public:
    // A receive buffer of that many bytes keeps what the server can send ahead small; 0 leaves it to the system.
    explicit BotClient(SampleServer& server, int receiveBuffer = 0);
    BotClient(const BotClient&) = delete;
    ~BotClient();

    // Logs in to the account of that name and returns the role's id. A new account takes the prepared role, if one
    // is waiting, or makes one of that name. The server's kPlayer stays who it was, unless there was none.
    int login(std::string_view name = "Bot", int figure = 10);

    static CPackage request(Request id);
    // Returns once the server has dealt with it.
    void send(const CPackage& message) { send(message.bytes()); }
    void send(std::span<const std::uint8_t> bytes);
    // Writes at once and returns, for a client that reads what comes back later, if at all.
    void sendUnheard(std::span<const std::uint8_t> bytes);
    // Waits for that many more replies, without asking the server; each has its id() read.
    std::vector<CPackage> readReplies(std::size_t count);

    // The oldest message not yet taken, which must have this id. The cursor is behind the id.
    CPackage receive(Reply id);
    // All that has come; each has its id() read.
    std::vector<CPackage> receiveAll();
    // The text of the prompt that must be the oldest message.
    std::string receivePrompt();

    CPackage ask(const CPackage& message, Reply id);
    CPackage ask(Request bare, Reply id) { return ask(request(bare), id); }

    std::uint16_t port() const { return m_port; }

private:
    void collect();

    SampleServer& m_server;
    int m_socket;
    std::uint16_t m_port = 0;
    std::uint64_t m_sent = 0;
    std::uint64_t m_received = 0;
    std::deque<CPackage> m_inbox;
};

}  // namespace tavik
