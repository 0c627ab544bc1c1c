#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/BotClient.h"

namespace tavik {
namespace {

// A template's signature names an enumerator by its name and any other value as a cast, "id = (tavik::Request)1001",
// so the enumeration itself tells which ids the game can send.
template <Request id>
constexpr bool isNamed() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    return signature[signature.rfind('=') + 2] != '(';
}

constexpr int kLowestId = 1000;  // below it an id reports a server error
constexpr int kIdCount = 9000;   // request ids have four digits

template <int... offsets>
constexpr std::array<bool, sizeof...(offsets)> namedAmong(std::integer_sequence<int, offsets...>) {
    return {isNamed<static_cast<Request>(kLowestId + offsets)>()...};
}

// Those of the card training screen and its potential popup, which nothing opens: the card's train action only says
// that the function is not open.
constexpr std::array kNeverSent{Request::TrainCard, Request::AcceptTraining, Request::AddPotential};

std::vector<Request> everyRequest() {
    static constexpr auto kNamed = namedAmong(std::make_integer_sequence<int, kIdCount>());
    std::vector<Request> named;
    for (int offset = 0; offset < kIdCount; ++offset) {
        const auto id = static_cast<Request>(kLowestId + offset);
        if (kNamed.at(offset) && std::ranges::find(kNeverSent, id) == kNeverSent.end()) {
            named.push_back(id);
        }
    }
    return named;
}

TEST(ServerRequests, EveryRequestOfTheGameHasAHandler) {
    const std::vector<Request> requests = everyRequest();
    ASSERT_EQ(requests.front(), Request::RandomName);
    ASSERT_TRUE(std::ranges::find(requests, static_cast<Request>(1001)) == requests.end());

    SampleServer server;
    for (const Request id : requests) {
        // The id alone: a known request waits for its fields, or is refused before a login; only an unknown one is
        // answered as unknown.
        BotClient bot(server);
        bot.send(BotClient::request(id));
        const std::string unknown = "The server does not know request " + std::to_string(static_cast<int>(id)) + ".";
        for (CPackage& reply : bot.receiveAll()) {
            if (Reply{reply.id()} == Reply::Prompt) {
                EXPECT_NE(reply.text(reply.u16()), unknown);
            }
        }
    }
}

}  // namespace
}  // namespace tavik
