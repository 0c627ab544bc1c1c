/*
 * Lets one driver play a script in another driver's process, taking strict turns over lines of
 * text. The host side sends a script line, then answers the child's sync questions from its own
 * server until the line is reported done or failed. The child side runs the matching loop, and its
 * driver's sync function asks back through the same streams.
 */
#include "drive/Guest.h"

#include <fmt/core.h>

#include <filesystem>
#include <sstream>

#include "drive/Script.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace tavik {
namespace {

// What the guest writes, besides what its script prints.
constexpr std::string_view kSync = "!sync ";
constexpr std::string_view kFailed = "!failed ";
constexpr std::string_view kDone = "!done";

std::vector<std::string> commandLine(const std::string& userFolder) {
    // The folder that holds AppConfig.xml, passed on as the guest's assets; value() throws when
    // the file is not found.
    const std::string serverAddress = std::filesystem::path(assets::find("AppConfig.xml").value()).parent_path();
    return {assets::programFolder() + "/tavik-drive", "--guest", "--user-dir=" + userFolder,
            "--assets=" + serverAddress, "-"};
}

SampleServer::Traffic askHost(std::istream& in, std::ostream& out, std::uint16_t port, std::uint64_t sent) {
    // The endl flushes, since the host must see the question before it can answer; the next line
    // read is taken as that answer.
    out << kSync << port << ' ' << sent << std::endl;
    std::string answer;
    if (!std::getline(in, answer)) {
        throw DriveError("the host has left");
    }
    SampleServer::Traffic traffic;
    std::istringstream(answer) >> traffic.written >> traffic.open >> traffic.stalled;
    return traffic;
}

}  // namespace

// m_folder is declared before m_process, so the folder exists when the command line names it and
// outlives the process.
Guest::Guest(Driver& host, std::string_view name) : m_server(host.server()), m_process(commandLine(m_folder / "user")) {
    const int hostRole = m_server.player();
    m_roleId = m_server.prepareRole(name);
    play("tap ui/startgame.png\nuntil building2002.png\nwait 0.5");
    m_server.setPlayer(hostRole);
}

std::string Guest::play(const std::string& script) {
    std::istringstream lines(script);
    std::string printed;
    for (std::string line; std::getline(lines, line);) {
        printed += playLine(line);
    }
    return printed;
}

std::string Guest::playLine(const std::string& line) {
    m_process.write(line + '\n');
    std::string printed;
    // Output, questions and the closing mark share one stream and are told apart by prefix. A
    // reply such as "340 1 0" keeps the order that askHost reads.
    for (std::string said; (said = m_process.readLine()) != kDone;) {
        if (said.starts_with(kFailed)) {
            throw DriveError("the guest's " + said.substr(kFailed.size()));
        }
        if (said.starts_with(kSync)) {
            std::uint16_t port = 0;
            std::uint64_t sent = 0;
            std::istringstream(said.substr(kSync.size())) >> port >> sent;
            const auto traffic = m_server.sync(port, sent);
            m_process.write(fmt::format("{} {:d} {:d}\n", traffic.written, traffic.open, traffic.stalled));
        } else {
            printed += said + '\n';
        }
    }
    return printed;
}

void playAsGuest(DriverOptions options, std::istream& in, std::ostream& out) {
    setLogSink([](std::string_view) {});
    options.sync = [&](std::uint16_t port, std::uint64_t sent) { return askHost(in, out, port, sent); };
    Driver driver(options);
    for (std::string line; std::getline(in, line);) {
        // A DriveError ends only its own line: the host gets the reason in place of the done mark,
        // and the next line still plays.
        try {
            std::istringstream script(line);
            playScript(driver, script, out);
            out << kDone << std::endl;
        } catch (const DriveError& error) {
            out << kFailed << error.what() << std::endl;
        }
    }
}

}  // namespace tavik
