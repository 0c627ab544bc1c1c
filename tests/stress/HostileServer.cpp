#include "stress/HostileServer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/Game.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "net/Connecter.h"
#include "net/MessageIds.h"

namespace tavik {
namespace {

using Bytes = HostileServer::Bytes;

constexpr std::size_t kIdBytes = 2;

int idOf(const Bytes& message) {
    return message.size() < kIdBytes ? 0 : message[0] << 8 | message[1];
}

Bytes withoutPadding(Bytes message) {
    // The zeros that end a list or fill a text look like padding, so a few are kept.
    constexpr std::size_t kKept = 8;
    const auto last = std::find_if(message.rbegin(), message.rend(), [](auto byte) { return byte != 0; });
    message.resize(std::min(message.size(), static_cast<std::size_t>(message.rend() - last) + kKept));
    return message;
}

// A line of the file is an id, a test's name and the reply's bytes as numbers.
void recordReplies(Driver& game, const std::string& path) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + '.' + test->name();
    game.watchMessages([=, seen = std::make_shared<std::set<int>>()](const Bytes& message) {
        if (!seen->insert(idOf(message)).second) {
            return;
        }
        std::string line = std::to_string(idOf(message)) + ' ' + name;
        for (const int byte : withoutPadding(message)) {
            line += ' ' + std::to_string(byte);
        }
        std::ofstream(path + '.' + std::to_string(getpid()), std::ios::app) << line << '\n';
    });
}

std::vector<Bytes> readReplies(const std::string& path) {
    std::vector<Bytes> replies;
    std::ifstream file(path);
    for (std::string line, skipped; std::getline(file, line);) {
        std::istringstream words(line);
        words >> skipped >> skipped;
        Bytes& reply = replies.emplace_back();
        for (int byte = 0; words >> byte;) {
            reply.push_back(static_cast<std::uint8_t>(byte));
        }
    }
    return replies;
}

// The replies whose handlers add a number of theirs to a count that the game keeps (coins, premium, friendship, goods).
bool addsToACount(int id) {
    constexpr Reply kAdders[] = {Reply::FriendReward,        Reply::SkillSold,       Reply::EquipSold,
                                 Reply::GoodsSold,           Reply::FragmentsSold,   Reply::GoodsGained,
                                 Reply::GoodsAndLevelGained, Reply::DailyGoods,      Reply::FightResult,
                                 Reply::Cornucopia,          Reply::BoxExchangeMade, Reply::TeamGains};
    return std::ranges::find(kAdders, static_cast<Reply>(id)) != std::end(kAdders);
}

// The field of that width at that place holding the pattern's bytes: the largest or smallest number it may hold.
Bytes withField(Bytes reply, std::size_t at, std::size_t width, std::uint8_t first, std::uint8_t rest) {
    reply[at] = first;
    std::fill_n(reply.begin() + static_cast<std::ptrdiff_t>(at) + 1, width - 1, rest);
    return reply;
}

// Well-formed replies whose numbers are the largest and the smallest a field holds, one field at a time: since the
// layout is the handler's, every place of the head, where a record's counts are, takes each width in turn (single
// bytes get their bounds from mutated()). Then the replies that add to a count come after the reply with every field
// of 32 bits at its largest at once, unsigned and, for each place that such a field may start at, signed.
void deliverBounds(HostileServer& server, const Bytes& reply, const std::vector<Bytes>& adders) {
    constexpr std::size_t kHead = 32;
    constexpr std::size_t kCountWidth = 4;
    constexpr std::array<std::array<std::uint8_t, 2>, 4> kPatterns{{{0xFF, 0xFF}, {0x7F, 0xFF}, {0x80, 0x00}, {0, 0}}};
    if (reply.size() <= kIdBytes) {
        return;
    }
    for (std::size_t at = kIdBytes; at < std::min(reply.size(), kIdBytes + kHead); ++at) {
        for (const std::size_t width : {std::size_t{2}, kCountWidth}) {
            for (const auto& [first, rest] : kPatterns) {
                if (at + width <= reply.size()) {
                    server.deliver(withField(reply, at, width, first, rest));
                }
            }
        }
    }
    std::vector<Bytes> largest{withField(reply, kIdBytes, reply.size() - kIdBytes, 0xFF, 0xFF)};
    for (std::size_t start = 0; start < kCountWidth; ++start) {
        Bytes& signedLargest = largest.emplace_back(reply);
        for (std::size_t at = kIdBytes + start; at < reply.size(); ++at) {
            signedLargest[at] = (at - kIdBytes - start) % kCountWidth == 0 ? 0x7F : 0xFF;
        }
    }
    for (const Bytes& counts : largest) {
        server.deliver(counts);
        std::ranges::for_each(adders, [&](const Bytes& adder) { server.deliver(adder); });
    }
}

void attack(Driver& game, const Bytes& reply, int count, const std::vector<Bytes>& others, int round) {
    constexpr std::uint32_t kIdsInASeed = 0x10000;
    const auto seed = static_cast<std::uint32_t>(idOf(reply)) + kIdsInASeed * static_cast<std::uint32_t>(round);
    HostileServer server(game, seed);
    Random random(seed);
    for (auto end = reply.end(); end != reply.begin() + 1; --end) {
        server.deliver(server.mutated(reply));
        server.deliver({reply.begin(), end});
    }
    std::vector<Bytes> adders;
    std::ranges::copy_if(others, std::back_inserter(adders),
                         [](const Bytes& other) { return addsToACount(idOf(other)); });
    deliverBounds(server, reply, adders);
    while (server.delivered() < count && !director().hasEnded()) {
        const bool own = others.empty() || server.delivered() < count / 2;
        server.deliver(server.mutated(own ? reply : others[random.below(static_cast<int>(others.size()))]));
    }
    std::cout << "delivered " << server.delivered() << std::endl;
}

}  // namespace

void HostileServer::deliver(const Bytes& message) {
    if (director().hasEnded()) {
        return;
    }
    ++m_delivered;
    if (std::getenv("TAVIK_TRACE")) {
        std::cout << testing::PrintToString(message) << std::endl;
    }
    CConnecter& connection = *CGame::Get()->GetConnecter();
    if (director().getRunningScene() == &scene()) {
        // Straight to the dispatcher, since the sample server would pad a message that was cut short.
        CPackage package = CPackage::received(message);
        connection.SetNetState(true);
        connection.AnalysisPackage(package);
    } else if (connection.traffic().open) {
        m_game.server().push(message, connection.traffic().localPort);
    }
    m_game.wait(0.05f);
    if (!stage::find("CNetMsgPanel") && m_random.below(3) == 0) {
        m_player.fidget();
    }
}

Bytes HostileServer::mutated(Bytes reply) {
    constexpr std::uint8_t kEdges[] = {0, 1, 2, 7, 100, 127, 128, 255, '%'};
    const int fields = static_cast<int>(reply.size() - kIdBytes);
    for (int changes = 1 + m_random.below(4); changes > 0 && fields > 0; --changes) {
        // Half of the changes go to the head, where the kinds and counts are.
        const int at = m_random.below(m_random.below(2) == 0 ? std::min(fields, 12) : fields);
        const bool edge = m_random.below(3) > 0;
        reply[kIdBytes + at] =
            edge ? kEdges[m_random.below(std::size(kEdges))] : static_cast<std::uint8_t>(m_random.next());
    }
    return reply;
}

Bytes HostileServer::invented(int id) {
    Bytes message{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    const int bound = m_random.below(2) == 0 ? 256 : 4;
    const int length = m_random.below(3) == 0 ? CPackage::kReplyCapacity : m_random.below(60);
    while (std::ssize(message) < length) {
        message.push_back(static_cast<std::uint8_t>(m_random.below(bound)));
    }
    return message;
}

std::vector<int> replyIds() {
    std::vector<int> ids;
    for (int feature = 1000; feature <= 3300; feature += 100) {
        for (int id = feature; id <= feature + 30; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

void joinHostileRun(Driver& game) {
    if (const char* path = std::getenv("TAVIK_RECORD")) {
        return recordReplies(game, path);
    }
    const char* order = std::getenv("TAVIK_HOSTILE");
    int id = 0;
    int count = 0;
    std::string path;
    std::istringstream words(order ? order : "");
    if (!(words >> id >> count >> path)) {
        return;
    }
    int round = 0;
    words >> round;
    game.watchMessages([&game, id, count, path, round](const Bytes& message) {
        if (idOf(message) == id) {
            game.watchMessages({});
            CGame::Get()->GetConnecter()->GetNetPackage();
            attack(game, withoutPadding(message), count, readReplies(path), round);
            director().shutDown();
            std::_Exit(EXIT_SUCCESS);
        }
    });
}

}  // namespace tavik
