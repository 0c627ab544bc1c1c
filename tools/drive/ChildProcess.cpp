/*
 * Starts a program with its standard input and output tied to two socket pairs, and exchanges text
 * with it. The constructor spawns it and gives up the far ends; after that write pushes bytes out,
 * and readLine collects them through readMore until a line is complete. Bytes beyond that line
 * stay buffered for the next call.
 */
#include "drive/ChildProcess.h"

#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace tavik {

ChildProcess::Channel::Channel() {
    std::array<int, 2> ends{};
    // Close-on-exec keeps our ends out of the child, which would otherwise hold its own input open
    // and never see it close. The copies that dup2 makes on descriptors 0 and 1 lack the flag and
    // survive.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    ours = ends[0];
    theirs = ends[1];
}

ChildProcess::Channel::~Channel() {
    closeTheirs();
    close(ours);
}

void ChildProcess::Channel::closeTheirs() {
    if (theirs >= 0) {
        close(theirs);
        theirs = -1;
    }
}

ChildProcess::ChildProcess(std::vector<std::string> arguments) : m_program(arguments.at(0)) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, m_input.theirs, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, m_output.theirs, STDOUT_FILENO);
    const int error = posix_spawn(&m_id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // Throwing here skips the destructor, which matters: m_id may still be 0, and kill with 0
        // signals our whole process group. The channels are members and still close themselves.
        fail(fmt::format("cannot start it: {}", std::strerror(error)));
    }
    // While we held these copies, reading would not report the end of the child's output.
    m_input.closeTheirs();
    m_output.closeTheirs();
}

ChildProcess::~ChildProcess() {
    kill(m_id, SIGKILL);
    // Collects the exit status, so that no zombie is left behind.
    waitpid(m_id, nullptr, 0);
}

void ChildProcess::write(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t count = send(m_input.ours, text.data(), text.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) {
            fail("it has ended");
        }
        // A send may take only part of the text, and the rest goes round again. An interrupted one
        // gives -1, which counts as 0 bytes.
        text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
}

std::string ChildProcess::readLine() {
    while (m_unread.find('\n') == std::string::npos) {
        readMore();
    }
    const std::size_t end = m_unread.find('\n');
    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
}

void ChildProcess::readMore() {
    constexpr int kPatienceMs = 60'000;
    pollfd wanted{m_output.ours, POLLIN, 0};
    // The patience is for one wait, not for a whole line. A negative result adds nothing, and
    // readLine simply calls again.
    const int ready = poll(&wanted, 1, kPatienceMs);
    if (ready == 0) {
        fail("it does not answer");
    }
    if (ready > 0) {
        std::array<char, 8192> buffer{};
        const ssize_t count = read(m_output.ours, buffer.data(), buffer.size());
        if (count <= 0) {
            fail("it has ended");
        }
        m_unread.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

void ChildProcess::fail(std::string_view why) const {
    throw std::runtime_error(fmt::format("{}: {}", m_program, why));
}

}  // namespace tavik
