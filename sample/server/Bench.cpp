// What a request costs the server among more and more players: the handler, the saving and the reply, with no socket.
// The benchmarks share one world, which grows to each one's number of players.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TemporaryFolder.h"
#include "server/frame/Json.h"
#include "server/frame/Random.h"
#include "server/frame/Secrets.h"
#include "server/frame/Server.h"
#include "server/services/NewRole.h"
#include "tables/AllTables.h"

namespace tavik::server {
namespace {

constexpr std::size_t kRequestCapacity = 1024;

CPackage request(Request id) {
    return CPackage(kRequestCapacity).pushHead(id);
}

class World {
public:
    World() {
        setLogSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
        assets::setFolders({assets::builtPackFolder()});
        if (!loadAllTables()) {
            throw std::runtime_error("the tables are missing: build the asset pack first");
        }
        seedRandom(1);
        m_server.emplace(m_folder / "bench.db");
        m_visitor = &m_server->connect();
        m_player = &m_server->connect();
        newRoleSettings().veteran = true;
        m_server->transact([this] { m_player->roleId = createRole("Bencher", 11).id; });
        newRoleSettings().veteran = false;
    }

    // Players that have an account and a role, as those who signed up and made one.
    void growTo(int players) {
        if (players <= m_players) {
            return;
        }
        // Written in the accounts' own terms, since making each through the login would hash a password each time.
        std::string accounts;
        m_server->transact([&] {
            for (; m_players < players; ++m_players) {
                const Role& role = createRole(fmt::format("Player {}", m_players + 1), 10);
                accounts += fmt::format(R"({}"{}": {{"name": "player{}@bench", "secretHash": "{}", "roleId": {}}})",
                                        accounts.empty() ? "" : ",", m_players + 1, m_players + 1, m_secret, role.id);
            }
            States& world = m_server->editWorld();
            json::load(world,
                       json::merged(json::save(world), fmt::format(R"({{"accounts": {{"byId": {{{}}}}}}})", accounts)));
        });
    }

    // Answers it and forgets the replies.
    void ask(Session& session, const CPackage& message) {
        m_server->receive(session, message.bytes());
        while (m_server->answer(session)) {
        }
        benchmark::DoNotOptimize(session.outgoing.data());
        session.outgoing.clear();
    }

    Session& visitor() { return *m_visitor; }
    Session& player() { return *m_player; }

private:
    TemporaryFolder m_folder;
    std::optional<Server> m_server;
    Session* m_visitor = nullptr;
    Session* m_player = nullptr;
    int m_players = 0;
    const std::string m_secret = hashSecret("bench", newSalt());
};

World& world(benchmark::State& state) {
    static World shared;
    shared.growTo(static_cast<int>(state.range(0)));
    state.counters["players"] = static_cast<double>(state.range(0));
    return shared;
}

// Requests asked over and over, in turn when there are several.
struct Asking {
    const char* name;
    bool loggedIn;
    std::vector<CPackage> requests;
};

std::vector<Asking> askings() {
    return {
        // A visitor asks for a free account name, which reads the accounts and changes nothing.
        {"quickLogin", false, {request(Request::QuickLogin)}},
        // A name that no account has: the same.
        {"unknownAccount", false, {request(Request::AccountLogin).u8(1).u8(1).text("nobody@bench", 20).text("", 33)}},
        // A visitor asks for a name for its role, one that no role has yet: the same.
        {"roleName", false, {request(Request::RandomName)}},
        // A veteran asks for its counters, which reads its role and changes nothing.
        {"playerUpdate", true, {request(Request::PlayerUpdate)}},
        // A veteran's tutorial step changes each time, and its role alone is written.
        {"tutorialStep", true, {request(Request::TutorialStep).u8(14), request(Request::TutorialStep).u8(15)}},
    };
}

void answer(benchmark::State& state, const Asking& asking) {
    World& players = world(state);
    Session& session = asking.loggedIn ? players.player() : players.visitor();
    std::size_t next = 0;
    while (state.KeepRunning()) {
        players.ask(session, asking.requests[next++ % asking.requests.size()]);
    }
}

}  // namespace
}  // namespace tavik::server

// Each request among no players, then each among ten, and so on, so that the world only grows.
int main(int argc, char** argv) {
    using namespace tavik::server;
    for (const int players : {0, 10, 100, 1000}) {
        for (const Asking& asking : askings()) {
            benchmark::RegisterBenchmark(asking.name, [asking](benchmark::State& state) { answer(state, asking); })
                ->Arg(players)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
