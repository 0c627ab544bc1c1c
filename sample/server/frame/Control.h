#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace tavik::server {

class Network;
class Server;

// Lets the process that started the server steer it: one command a line on the standard input, and for each a line
// "ok VALUE" or "error WHY" on the standard output. tools/drive/SampleServer.h is the other end.
class Control {
public:
    Control(Server& server, Network& network);

private:
    struct Wait {
        std::uint16_t clientPort = 0;
        std::uint64_t bytes = 0;
    };

    void take(const std::string& line);
    void answer(const std::string& line);
    void answerWait();
    std::string steer(const std::string& command, std::istream& arguments);
    std::string change(const std::string& command, std::istream& arguments);
    std::string inspect(const std::string& command, std::istream& arguments);
    std::uint16_t readClientPort(std::istream& arguments);

    Server& m_server;
    Network& m_network;
    std::optional<Wait> m_wait;
    bool m_muted = false;
    std::string m_requests;
    std::string m_replies;
};

}  // namespace tavik::server
