/*
 * Runs tavik-server as a child process and controls it by text: a call writes one command line,
 * reads one answer line and parses what follows the "ok ". Binary data and texts travel as hex, so
 * that they fit on a line. The process can be stopped and started again on the same database, with
 * its clock and player put back; while it is stopped, commands throw.
 */
#include "drive/SampleServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "drive/ChildProcess.h"
#include "engine/Assets.h"

namespace tavik {
namespace {

[[noreturn]] void fail(std::string_view why) {
    throw std::runtime_error(fmt::format("sample server: {}", why));
}

// A line break would end the command early. JSON allows raw line breaks only between tokens, where
// a space means the same.
std::string oneLine(std::string_view json) {
    std::string line(json);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

SampleServer::SampleServer(SampleServerOptions options) : m_options(std::move(options)) {
    if (m_options.program.empty()) {
        m_options.program = assets::programFolder() + "/tavik-server";
    }
    start();
}

SampleServer::~SampleServer() = default;

// Serves both the first start and a restart. m_port goes out as the wanted port and is then set to
// the one the server reports, so a restart asks for the port of the run before.
void SampleServer::start() {
    std::vector<std::string> arguments{m_options.program, "--control", "--db=" + databasePath(),
                                       fmt::format("--port={}", m_port), fmt::format("--seed={}", m_options.seed)};
    if (m_options.veteran) {
        arguments.emplace_back("--veteran");
    }
    if (!m_options.padding) {
        arguments.emplace_back("--no-padding");
    }
    if (!m_options.assets.empty()) {
        arguments.push_back("--assets=" + m_options.assets);
    }
    m_process = std::make_unique<ChildProcess>(std::move(arguments));
    m_port = static_cast<std::uint16_t>(std::stoi(command("port")));
}

void SampleServer::stop() {
    // The clock and the player are asked of the live process, so both must be read before the
    // reset ends it.
    m_stoppedAt = now();
    m_stoppedPlayer = player();
    m_process.reset();
}

void SampleServer::restart() {
    if (m_process) {
        stop();
    }
    start();
    // The new process has its own clock, so it is moved by the difference: stopped at 1000 and now
    // at 940, it advances by 60. After an earlier stop(), the values kept then are used.
    advanceClock(m_stoppedAt - now());
    setPlayer(m_stoppedPlayer);
}

// The path stays the same for the object's whole life, which lets a restarted server open the data
// of the one before.
std::string SampleServer::databasePath() const {
    return m_options.database.empty() ? m_folder / "server.db" : m_options.database;
}

// Each write is paired with exactly one read, or later answers would go to the wrong commands. "ok
// 7001" gives "7001"; an answer without the "ok " prefix throws, with the command in the message.
std::string SampleServer::command(const std::string& line) {
    constexpr std::string_view kDone = "ok ";
    if (!m_process) {
        fail("it is stopped");
    }
    m_process->write(line + '\n');
    const std::string answer = m_process->readLine();
    if (!answer.starts_with(kDone)) {
        fail(fmt::format("{} (to: {})", answer, line));
    }
    return answer.substr(kDone.size());
}

SampleServer::Traffic SampleServer::sync(std::uint16_t clientPort, std::uint64_t sent) {
    Traffic traffic;
    std::istringstream(command(fmt::format("sync {} {}", clientPort, sent))) >> traffic.written >> traffic.open >>
        traffic.stalled;
    return traffic;
}

int SampleServer::player() {
    // Role 0 asks for the current player, so setPlayer(0) sends this same question.
    return std::stoi(command("player 0"));
}

void SampleServer::setPlayer(int role) {
    command(fmt::format("player {}", role));
}

int SampleServer::prepareRole(std::string_view name, int figure) {
    return std::stoi(command(fmt::format("prepare {} {}", figure, name)));
}

void SampleServer::patchNextRole(std::string_view json) {
    command("next " + oneLine(json));
}

std::string SampleServer::json(std::string_view pointer, int role) {
    return command(fmt::format("json {} {}", role, pointer));
}

std::int64_t SampleServer::number(std::string_view pointer, int role) {
    return std::stoll(command(fmt::format("number {} {}", role, pointer)));
}

std::string SampleServer::text(std::string_view pointer, int role) {
    // The text comes as one hex word, which keeps its spaces and line breaks: "4869" gives "Hi".
    // An empty answer holds no word and gives an empty string.
    const std::vector<Bytes> words = messages(fmt::format("text {} {}", role, pointer));
    return words.empty() ? std::string() : std::string(words[0].begin(), words[0].end());
}

bool SampleServer::has(std::string_view pointer, int role) {
    return command(fmt::format("has {} {}", role, pointer)) == "1";
}

int SampleServer::count(std::string_view pointer, int role) {
    return std::stoi(command(fmt::format("count {} {}", role, pointer)));
}

void SampleServer::patch(std::string_view json, int role) {
    command(fmt::format("patch {} {}", role, oneLine(json)));
}

int SampleServer::grant(Item type, int id, int count, int role) {
    return std::stoi(command(fmt::format("grant {} {} {} {}", role, static_cast<int>(type), id, count)));
}

void SampleServer::advanceClock(std::int64_t seconds) {
    command(fmt::format("advance {}", seconds));
}

std::int64_t SampleServer::now() {
    // Advancing by 0 reads the clock through the same command that moves it.
    return std::stoll(command("advance 0"));
}

void SampleServer::push(std::span<const std::uint8_t> bytes, std::uint16_t clientPort) {
    // Each byte becomes two digits with no separator, so 0x0a and 0xff are sent as the one word
    // "0aff".
    command(fmt::format("push {} {:02x}", clientPort, fmt::join(bytes, "")));
}

void SampleServer::drop(std::uint16_t clientPort) {
    command(fmt::format("drop {}", clientPort));
}

void SampleServer::mute(bool muted) {
    // The :d writes the bool as 1 or 0 rather than as true or false.
    command(fmt::format("mute {:d}", muted));
}

std::vector<SampleServer::Bytes> SampleServer::takeRequests() {
    return messages("requests");
}

std::vector<SampleServer::Bytes> SampleServer::takeReplies() {
    return messages("replies");
}

// Splits the answer at spaces into messages and reads each word two digits at a time: "0a01 ff"
// gives {10, 1} and {255}. An empty answer gives an empty list.
std::vector<SampleServer::Bytes> SampleServer::messages(const std::string& line) {
    std::vector<Bytes> all;
    std::istringstream words(command(line));
    for (std::string hex; words >> hex;) {
        Bytes& bytes = all.emplace_back();
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
    }
    return all;
}

}  // namespace tavik
