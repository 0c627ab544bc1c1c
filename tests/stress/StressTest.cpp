// Each suite has a short form, and a form named Long that only ./check --long runs.
#include <filesystem>
#include <iostream>

#include "core/Game.h"
#include "core/Text.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "net/Connecter.h"
#include "stress/HostileServer.h"
#include "stress/RestlessPlayer.h"
#include "support/Journey.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

template <class Parameter>
class Stress : public Journey, public testing::WithParamInterface<Parameter> {
protected:
    // For runs that are bound to name what does not exist.
    void forgiveMisses() { m_forgiving = true; }
    void TearDown() override {
        if (!m_forgiving) {
            Journey::TearDown();
        }
    }

    void expectPanelOnceAndACleanExit() {
        game().until("CNetMsgPanel");
        game().wait(20);
        EXPECT_EQ(stage::findAll("CNetMsgPanel").size(), 1u);
        game().tap("@NET_EXIT");
        EXPECT_TRUE(director().hasEnded());
    }

private:
    bool m_forgiving = false;
};

struct Spell {
    int seed;
    int events;
};

std::vector<Spell> spells(int firstSeed, int count, int events) {
    std::vector<Spell> all;
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        all.push_back({seed, events});
    }
    return all;
}

using Restless = Stress<Spell>;

TEST_P(Restless, NeverCrashesOrIsTrapped) {
    enterTown();
    RestlessPlayer player(game(), GetParam().seed);
    int events = 0;
    for (; events < GetParam().events && !director().hasEnded(); ++events) {
        player.fidget();
        player.checkNotTrapped();
        ASSERT_FALSE(game().sees("CNetMsgPanel")) << "a request got no answer, at event " << events;
    }
    std::cout << "events " << events << '\n';
    for (const auto& screen : player.visited()) {
        std::cout << "screen " << screen << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Short, Restless, testing::ValuesIn(spells(0, 4, 500)));
INSTANTIATE_TEST_SUITE_P(Long, Restless, testing::ValuesIn(spells(100, 80, 2500)));

using Hostile = Stress<int>;

// The long form, with real replies on the screens that asked for them, is tools/hostile-server.sh.
TEST_P(Hostile, NoiseUnderEveryIdDoesNoHarm) {
    forgiveMisses();
    enterTown();
    HostileServer hostile(game(), GetParam());
    for (const int id : replyIds()) {
        hostile.deliver(hostile.invented(id));
    }
}

INSTANTIATE_TEST_SUITE_P(Short, Hostile, testing::Range(0, 2));
INSTANTIATE_TEST_SUITE_P(Long, Hostile, testing::Range(100, 124));

using LostDuringLogin = Stress<int>;

TEST_P(LostDuringLogin, ShowsThePanelOnce) {
    start({.server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    int messagesLeft = GetParam();
    game().watchMessages([&](const SampleServer::Bytes&) {
        if (messagesLeft-- == 0) {
            server().drop(CGame::Get()->GetConnecter()->traffic().localPort);
        }
    });
    game().untilTrue([&] { return messagesLeft < 0 || game().sees("ui/startgame.png"); }, "the start panel");
    if (messagesLeft >= 0) {
        game().tap("ui/startgame.png");
    }
    expectPanelOnceAndACleanExit();
}

INSTANTIATE_TEST_SUITE_P(Short, LostDuringLogin, testing::Values(0, 1, 9));
INSTANTIATE_TEST_SUITE_P(Long, LostDuringLogin, testing::Range(0, 18));

using LostWhilePlaying = Stress<Spell>;

TEST_P(LostWhilePlaying, ShowsThePanelOnce) {
    enterTown();
    RestlessPlayer player(game(), GetParam().seed);
    for (int event = 0; event < GetParam().events; ++event) {
        player.fidget();
    }
    server().drop();
    expectPanelOnceAndACleanExit();
}

INSTANTIATE_TEST_SUITE_P(Short, LostWhilePlaying, testing::ValuesIn(spells(10, 3, 60)));
INSTANTIATE_TEST_SUITE_P(Long, LostWhilePlaying, testing::ValuesIn(spells(200, 80, 100)));

enum class Damage { Missing, Empty, CutShort };
using DamagedTable = Stress<std::tuple<const char*, Damage>>;

TEST_P(DamagedTable, IsNamedOnTheConsoleAndCrashesNothing) {
    const auto [table, damage] = GetParam();
    forgiveMisses();
    start({.server = SampleServerOptions{.veteran = true}});
    server().prepareRole();

    const TemporaryFolder pack;
    const std::string whole = assets::read(table).value();
    pack.write("AppConfig.xml", assets::read("AppConfig.xml").value());
    for (const auto& entry : fs::directory_iterator(assets::builtPackFolder())) {
        std::error_code alreadyThere;
        fs::create_symlink(entry, pack / entry.path().filename().string(), alreadyThere);
    }
    fs::remove(pack / table);
    if (damage != Damage::Missing) {
        pack.write(table, whole.substr(0, damage == Damage::Empty ? 0 : whole.size() / 2));
    }
    assets::setFolders({pack.path()});

    // Without the server's address the game does not get as far as the start panel.
    game().wait(5);
    if (game().sees("ui/startgame.png")) {
        logIn();
    }
    RestlessPlayer player(game(), 1);
    for (int event = 0; event < 300; ++event) {
        player.fidget();
    }
    if (const bool loadedOnDemand = std::set<std::string>{"ectype.xml", "pilot.xml"}.contains(table); !loadedOnDemand) {
        EXPECT_NE(console().find(table), std::string::npos);
    }
}

const auto kDamages = testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort);
INSTANTIATE_TEST_SUITE_P(Short, DamagedTable, testing::Combine(testing::Values("cardmap-string.xml"), kDamages));
INSTANTIATE_TEST_SUITE_P(
    Long, DamagedTable,
    testing::Combine(testing::Values("AppConfig.xml", "allot.xml", "debuff-config.xml", "dialog-config.xml",
                                     "ectype-entry.xml", "ectype.xml", "effect-skill1.xml", "effect-ui.xml",
                                     "entourage-string.xml", "equipment-string.xml", "equipmentset-string.xml",
                                     "gamemap-string.xml", "holymonster.xml", "main-config.xml", "maintask-string.xml",
                                     "pilot.xml", "props-string.xml", "skill-animation.xml", "skill-config.xml",
                                     "skill-string.xml", "utf8-account.xml", "utf8-string.xml", "vip_describe.xml",
                                     "world-config.xml", "world-point.xml"),
                     kDamages));

}  // namespace
}  // namespace tavik
