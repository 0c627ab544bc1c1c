/*
 * Carries out text commands read line by line and prints one answer for each, starting with ok or
 * error. take parses a line and passes it to steer, which handles the network, the clock and the
 * settings itself. Anything else goes on to change and from there to inspect, inside a server
 * transaction. A sync command is different: its answer is held back until the traffic of a client
 * has got far enough. Hooks on the server and the network meanwhile record messages as hex for
 * later commands to fetch.
 */
#include "server/frame/Control.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "server/frame/Json.h"
#include "server/frame/Network.h"
#include "server/frame/Refusal.h"
#include "server/frame/Server.h"
#include "server/services/Gains.h"
#include "server/services/NewRole.h"

namespace tavik::server {
namespace {

// These two take the place of a role's id in a command. The world can be patched and inspected,
// but not granted anything.
constexpr int kLatestRole = 0;
constexpr int kWorld = -1;

template <class Number = int>
Number readNumber(std::istream& arguments) {
    Number number{};
    // A missing or malformed number ends the command here, and take turns the exception into an
    // error answer.
    if (!(arguments >> number)) {
        throw std::invalid_argument("a number is missing");
    }
    return number;
}

int readRole(std::istream& arguments) {
    const int id = readNumber(arguments);
    return id == kLatestRole ? newRoleSettings().latestRole : id;
}

std::string readRest(std::istream& arguments) {
    std::string rest;
    // Blanks before the rest are skipped but those within it are kept, so names and patches may
    // contain spaces.
    std::getline(arguments >> std::ws, rest);
    return rest;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::vector<std::uint8_t> fromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

void patchWorld(States& world, const std::string& patch) {
    json::load(world, json::merged(json::save(world), patch));
    // The world is saved again after loading, so the patch is compared with what was really taken
    // over and not with the merged text.
    json::requireMembers(json::save(world), patch);
}

}  // namespace

Control::Control(Server& server, Network& network) : m_server(server), m_network(network) {
    server.onRequest = [this](auto request) { m_requests += toHex(request) + ' '; };
    network.onReply = [this](auto reply) {
        m_replies += toHex(reply) + ' ';
        // A muted reply is still recorded; the result merely tells the network whether to go on
        // with it.
        return !m_muted;
    };
    network.onTraffic = [this] { answerWait(); };
    network.readLines([this](const std::string& line) { take(line); });
}

void Control::take(const std::string& line) {
    std::istringstream arguments(line);
    std::string command;
    arguments >> command;
    try {
        if (command == "sync") {
            // Braces evaluate their contents from left to right, so the port is read before the
            // number of bytes.
            m_wait = Wait{readNumber<std::uint16_t>(arguments), readNumber<std::uint64_t>(arguments)};
            // The bytes may have arrived already, in which case no further traffic would trigger
            // the answer.
            return answerWait();
        }
        const std::string value = steer(command, arguments);
        // What the command has queued goes to the network before the answer is printed.
        m_network.flush();
        answer("ok " + value);
    } catch (const Refusal& refusal) {
        answer("error " + refusal.prompt);
    } catch (const std::exception& error) {
        answer(fmt::format("error {}", error.what()));
    }
}

void Control::answer(const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered, and without this the reader could wait for an answer that has
    // not left the process.
    std::fflush(stdout);
}

void Control::answerWait() {
    if (!m_wait) {
        return;
    }
    const Network::Traffic traffic = m_network.traffic(m_wait->clientPort);
    // A closed or stalled connection ends the wait too, since the bytes might never come. The two
    // flags in the answer tell these cases apart.
    if (!traffic.open || traffic.received >= m_wait->bytes || traffic.stalled) {
        m_wait.reset();
        answer(fmt::format("ok {} {:d} {:d}", traffic.written, traffic.open, traffic.stalled));
    }
}

std::uint16_t Control::readClientPort(std::istream& arguments) {
    const auto port = readNumber<std::uint16_t>(arguments);
    // Port 0 stands for the client of the latest role.
    return port != 0 ? port : m_network.clientPortOf(newRoleSettings().latestRole);
}

std::string Control::steer(const std::string& command, std::istream& arguments) {
    std::string value;
    if (command == "port") {
        value = std::to_string(m_network.port());
    } else if (command == "player") {
        newRoleSettings().latestRole = readRole(arguments);
        value = std::to_string(newRoleSettings().latestRole);
    } else if (command == "advance") {
        advanceClock(readNumber<Time>(arguments));
        value = std::to_string(now());
    } else if (command == "push") {
        const std::uint16_t port = readClientPort(arguments);
        m_network.send(port, fromHex(readRest(arguments)));
    } else if (command == "drop") {
        m_network.drop(readClientPort(arguments));
    } else if (command == "mute") {
        m_muted = readNumber(arguments) != 0;
    } else if (command == "requests" || command == "replies") {
        // Fetching a record also empties it, so the next fetch returns what has come in since.
        value = std::exchange(command == "requests" ? m_requests : m_replies, {});
    } else if (command == "next") {
        newRoleSettings().patch = readRest(arguments);
    } else {
        m_server.transact([&] { value = change(command, arguments); });
    }
    return value;
}

std::string Control::change(const std::string& command, std::istream& arguments) {
    if (command == "prepare") {
        // The figure is read in a statement of its own, ahead of the name, which takes up the rest
        // of the line.
        const int figure = readNumber(arguments);
        NewRoleSettings& settings = newRoleSettings();
        settings.latestRole = settings.preparedRole = createRole(readRest(arguments), figure).id;
        return std::to_string(settings.preparedRole);
    }
    if (command == "grant") {
        Role& role = m_server.editRole(readRole(arguments));
        const Item item{static_cast<ItemKind>(readNumber(arguments)), readNumber(arguments), readNumber(arguments)};
        return std::to_string(grantOne(role, item));
    }
    if (command == "patch") {
        if (const int id = readRole(arguments); id == kWorld) {
            patchWorld(m_server.editWorld(), readRest(arguments));
        } else {
            patchRole(m_server.editRole(id), readRest(arguments));
        }
        return {};
    }
    return inspect(command, arguments);
}

std::string Control::inspect(const std::string& command, std::istream& arguments) {
    const int id = readRole(arguments);
    const std::string whole = id == kWorld ? json::save(m_server.world()) : json::save(m_server.editRole(id));
    const std::optional<json::Value> value = json::find(whole, readRest(arguments));
    if (command == "has") {
        // This must come before the requirement below, because here a missing value is an answer
        // and not an error.
        return value ? "1" : "0";
    }
    require(value.has_value(), "there is no such value");
    if (command == "text") {
        return toHex(std::vector<std::uint8_t>(value->plain.begin(), value->plain.end()));
    }
    if (command == "count") {
        return std::to_string(value->size);
    }
    require(command == "json" || command == "number", "unknown command");
    return command == "json" ? value->json : value->plain;
}

}  // namespace tavik::server
