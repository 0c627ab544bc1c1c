#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// A program that is talked to through its standard input and output, and is killed with this object. It should leave
// when its input closes, so that it cannot outlive us. Every call blocks, and throws on failure.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();

    void write(std::string_view text) const;
    std::string readLine();

private:
    // Sockets rather than pipes: writing to a dead child must not raise SIGPIPE.
    struct Channel {
        Channel();
        Channel(const Channel&) = delete;
        ~Channel();

        void closeTheirs();

        int ours;
        int theirs;
    };

    void readMore();
    [[noreturn]] void fail(std::string_view why) const;

    std::string m_program;
    Channel m_input;
    Channel m_output;
    pid_t m_id = 0;
    std::string m_unread;
};

}  // namespace tavik
