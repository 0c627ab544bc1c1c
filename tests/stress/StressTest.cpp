// Each suite has a short form, and a form named Long that only ./check --long runs.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "battle/RunningFight.h"
#include "battle/rules/FightCardTeamData.h"
#include "core/FileManager.h"
#include "core/Game.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "engine/SystemMessage.h"
#include "host/Host.h"
#include "net/Connecter.h"
#include "stress/HostileServer.h"
#include "stress/RestlessPlayer.h"
#include "support/Journey.h"
#include "support/TightFolder.h"
#include "support/Town.h"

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

    void expectPanelOnce() {
        game().until("CNetMsgPanel");
        game().wait(20);
        EXPECT_EQ(stage::findAll("CNetMsgPanel").size(), 1u);
    }
    void exitCleanly() {
        // A payment kit's dialog stays over the panel until it is answered, as a platform's would.
        if (game().sees("Sample payment")) {
            game().tap("Cancel");
        }
        game().tap("@NET_EXIT");
        EXPECT_TRUE(director().hasEnded());
    }
    void expectPanelOnceAndACleanExit() {
        expectPanelOnce();
        exitCleanly();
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

// A veteran's login downloads this many messages at most; LostDuringLogin's long form drops before each.
constexpr int kLoginMessages = 20;

using LostDuringLogin = Stress<int>;

TEST_F(LostDuringLogin, HasACaseForEveryMessage) {
    start({.server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    int messages = 0;
    game().watchMessages([&](const SampleServer::Bytes&) { ++messages; });
    logIn();
    EXPECT_LE(messages, kLoginMessages);
}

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

INSTANTIATE_TEST_SUITE_P(Short, LostDuringLogin, testing::Values(0, 1, 9, kLoginMessages - 1));
INSTANTIATE_TEST_SUITE_P(Long, LostDuringLogin, testing::Range(0, kLoginMessages));

using LostWhileLoading = Stress<int>;

TEST_P(LostWhileLoading, ShowsThePanelOnceAndNoTown) {
    start({.server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    game().tap("ui/startgame.png");
    const int step = GetParam();
    game().untilTrue([step] { return CGame::Get()->GetLoadIdx() >= step; }, "the loading step");
    server().drop();
    expectPanelOnce();
    EXPECT_FALSE(game().sees("CBaseLayer"));
    exitCleanly();
}

// Past the last step the town is about to be built.
INSTANTIATE_TEST_SUITE_P(Short, LostWhileLoading, testing::Values(1, CGame::kLoadSteps + 1));
INSTANTIATE_TEST_SUITE_P(Long, LostWhileLoading, testing::Range(1, CGame::kLoadSteps + 2));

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

struct Place {
    const char* name;
    void (*reach)(Driver& game);
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// Orders each card's rage skill and picks up what has dropped.
void tapEverything(Driver& game) {
    std::vector<Point> points;
    points.reserve(kSideSize);
    for (int place = 0; place < kSideSize; ++place) {
        points.push_back({195.0f + 114.0f * static_cast<float>(place), 70});
    }
    for (const char* drop : {"ui/tongqian.png", "ui/xianshi.png"}) {
        for (const Node* node : stage::findAll(drop)) {
            points.push_back(stage::touchPoint(*node));
        }
    }
    for (const Point point : points) {
        touches().began(point);
        touches().ended(point);
        game.step();
    }
}

const Place kPlaces[] = {
    {"AFullScreen",
     [](Driver& game) {
         openFunction(game, TownId::Backpack);
         game.until("CBackpackManage");
     }},
    {"APopupOverTheTown",
     [](Driver& game) {
         openFunction(game, TownId::Tasks);
         game.until("CTaskManage");
     }},
    // The finger has lifted and the list slides on to the next page.
    {"AListTurningItsPage",
     [](Driver& game) {
         openFunction(game, TownId::Friends);
         game.until("CPlayerListUi");
         game.wait(0.5f);
         touches().began({600, 400});
         for (float x = 560; x >= 300; x -= 40) {
             game.step();
             touches().moved({x, 400});
         }
         touches().ended({300, 400});
         game.step();
     }},
    // The fight's worker runs freely, as without a driver, while cards are tapped and drops picked up.
    {"AFightInMidStep",
     [](Driver& game) {
         scene().setFightModele(FightMode::Manual);
         openFunction(game, TownId::Fight);
         game.tap("scene/areaName1001.png");
         game.until("CTollgateListLayer");
         game.wait(0.5f);
         game.tap("ui/zhan.png");
         game.until("CControllableFightLayer");
         fight().setLockstep(false);
         game.untilTrue(
             [&] {
                 tapEverything(game);
                 return CFightCardTeamData::getCoin > 0;
             },
             "a pickup");
         tapEverything(game);
     }},
};

using LostOnScreen = Stress<Place>;

TEST_P(LostOnScreen, ShowsThePanelOnce) {
    enterTown();
    GetParam().reach(game());
    server().drop();
    expectPanelOnceAndACleanExit();
}

INSTANTIATE_TEST_SUITE_P(Short, LostOnScreen, testing::ValuesIn(kPlaces),
                         [](const auto& place) { return std::string(place.param.name); });

enum class Damage { Missing, Empty, CutShort };
using DamagedTable = Stress<std::tuple<std::string, Damage>>;

TEST_P(DamagedTable, IsNamedOnTheConsoleAndCrashesNothing) {
    const auto& [table, damage] = GetParam();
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

// The desktop's two stores: the game's settings, and the sign-in that stands in for a platform's.
using DamagedStore = Stress<const char*>;

TEST_P(DamagedStore, IsSetAsideAndNamedOnTheConsole) {
    const TemporaryFolder user;
    const std::string store = user / GetParam();
    user.write(GetParam(), "account=mei@tavik\nsound=1");  // cut short before its closing line
    start({.launch = {.userFolder = user.path()}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    if (std::string(GetParam()) == "identity") {
        expectSystemMessage(
            "The saved sign-in could not be read, so the game starts as a new player. The damaged "
            "copy is kept as " +
            store + ".damaged.");
    }
    logIn();
    EXPECT_NE(console().find("damaged file " + store), std::string::npos);
    EXPECT_TRUE(fs::exists(store + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(Short, DamagedStore, testing::Values("settings", "identity"));

// A sign-in whose file lost only its end, or whose lines an editor ended in "\r\n", is the same role; one that is
// cut cannot be read and makes a new one, which the player is told about, with the place of the damaged copy. An
// earlier copy stays. The files are laid out as the game writes them, with the sign-in last.
struct DamagedIdentity {
    const char* name;
    std::string bytes;
    bool kept;
    bool setAside = true;
    std::string (*large)() = nullptr;  // makes the bytes, when they are too many to hold in every test's process
};

void PrintTo(const DamagedIdentity& identity, std::ostream* out) {
    *out << identity.name;
}

const std::string kSignIn = "0123456789abcdef0123456789abcdef";
const std::string kWritten = "device=aa:bb:cc:dd:ee:ff\nnoticeRead=1\nsignIn=" + kSignIn + "\nend\n";

std::string withCarriageReturns(const std::string& text) {
    std::string result;
    for (const char c : text) {
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return result;
}

using IdentityDamage = Stress<DamagedIdentity>;

TEST_P(IdentityDamage, KeepsAReadableSignInAndOwnsUpToALostOne) {
    const TemporaryFolder user;
    const std::string bytes = GetParam().large ? GetParam().large() : GetParam().bytes;
    user.write("identity", bytes);
    user.write("identity.damaged", "signIn=earlier\n");
    const std::string copy = user / "identity.damaged.2";
    if (!GetParam().kept) {
        expectSystemMessage(
            "The saved sign-in could not be read, so the game starts as a new player. The damaged copy is kept as " +
            copy + ".");
    }
    start({.launch = {.userFolder = user.path()}, .server = SampleServerOptions{.veteran = true}});
    if (GetParam().kept) {
        EXPECT_EQ(host().gamePlatform(), kSignIn);
    } else {
        EXPECT_NE(host().gamePlatform(), kSignIn);
        EXPECT_NE(console().find("the saved sign-in in " + user / "identity" +
                                 " could not be read, so this start signs in as a new player; the damaged file is "
                                 "kept as " +
                                 copy),
                  std::string::npos)
            << console();
    }
    server().prepareRole();
    logIn();
    std::ifstream earlier(user / "identity.damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "signIn=earlier\n");
    EXPECT_EQ(fs::exists(copy), GetParam().setAside);
    if (GetParam().setAside) {
        std::ifstream kept(copy, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Short, IdentityDamage,
    testing::Values(DamagedIdentity{"EndLineLost", kWritten.substr(0, kWritten.size() - 4), true},
                    DamagedIdentity{"EndLineAndLastBreakLost", kWritten.substr(0, kWritten.size() - 5), true},
                    DamagedIdentity{"CarriageReturns", withCarriageReturns(kWritten), true, false},
                    DamagedIdentity{"CutInTheSignIn", kWritten.substr(0, kWritten.size() - 20), false},
                    DamagedIdentity{"CutInHalf", kWritten.substr(0, kWritten.size() / 2), false},
                    // A whole file whose sign-in is not one the game makes, as a start that read "\r" into it wrote.
                    DamagedIdentity{"SignInNotOurs",
                                    "device=aa:bb:cc:dd:ee:ff\nnoticeRead=1\nsignIn=" + kSignIn + "%0D\nend\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A file larger than any the game writes is read as far as the limit, as one cut there is.
constexpr std::size_t kLimit = std::size_t{4} << 20;

// `count` values of 100 bytes, with keys that sort after `prefix` where the game would write them.
std::string manyValues(const std::string& prefix, std::size_t count) {
    std::string values;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = prefix + std::to_string(i);
        values += key + '=' + std::string(99 - key.size(), 'v') + '\n';
    }
    return values;
}

INSTANTIATE_TEST_SUITE_P(TooLarge, IdentityDamage,
                         testing::Values(
                             DamagedIdentity{
                                 "JunkAfterItsEnd", {}, true, true, [] { return kWritten + std::string(kLimit, 'j'); }},
                             DamagedIdentity{"ManyValuesAroundTheSignIn",
                                             {},
                                             true,
                                             true,
                                             [] {
                                                 return "device=aa:bb:cc:dd:ee:ff\n" + manyValues("m", kLimit / 200) +
                                                        "signIn=" + kSignIn + "\n" + manyValues("t", kLimit / 100) +
                                                        "end\n";
                                             }},
                             DamagedIdentity{"SignInPastTheLimit",
                                             {},
                                             false,
                                             true,
                                             [] {
                                                 return "device=aa:bb:cc:dd:ee:ff\n" + manyValues("m", kLimit / 100) +
                                                        "signIn=" + kSignIn + "\nend\n";
                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store grown past the limit by values of no use, with the ones that matter at its top, as a faulty tool might
// leave it. The first start keeps those values and sets the file aside once, whole; it writes back a file that every
// later start reads whole, with the values that this start set, so that the next start is the same player.
struct GrownStore {
    const char* name;
    std::string head;         // the lines at the top of the file
    void (*firstStart)();     // what the first start sees, or its player does
    std::string kept;         // the lines that the file holds after both starts
    const char* secondStart;  // a script that ends where the next start is seen to be the same player's
};

void PrintTo(const GrownStore& store, std::ostream* out) {
    *out << store.name;
}

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

using GrownStores = Stress<GrownStore>;

TEST_P(GrownStores, AreSetAsideOnceAndKeepTheirValuesOverTwoStarts) {
    const TemporaryFolder user;
    const std::string store = user / GetParam().name;
    std::string grown = GetParam().head;
    for (int key = 0; grown.size() <= (std::size_t{5} << 20); ++key) {
        grown += "key" + std::to_string(key) + "=0\n";
    }
    grown += "end\n";
    user.write(GetParam().name, grown);
    start({.launch = {.userFolder = user.path()}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    logIn();
    GetParam().firstStart();
    const std::string first = console();
    EXPECT_NE(first.find(store + " is larger than 4 MB ("), std::string::npos) << first;
    EXPECT_NE(first.find("): set aside as " + store + ".damaged\n"), std::string::npos) << first;

    const std::string second = restartAndPlay(GetParam().secondStart);
    for (const std::string said : {"could not be read", "set aside", "damaged"}) {
        EXPECT_EQ(second.find(said), std::string::npos) << second;
    }
    const std::string written = fileBytes(store);
    EXPECT_LE(written.size(), kLimit);
    EXPECT_TRUE(written.ends_with("\nend\n"));
    const std::string& kept = GetParam().kept;
    for (std::size_t from = 0, end = 0; (end = kept.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = kept.substr(from, end - from + 1);
        EXPECT_TRUE(written.starts_with(line) || written.find('\n' + line) != std::string::npos) << line;
    }
    EXPECT_TRUE(fileBytes(store + ".damaged") == grown);
    EXPECT_FALSE(fs::exists(store + ".damaged.2"));
}

INSTANTIATE_TEST_SUITE_P(
    TooLarge, GrownStores,
    testing::Values(GrownStore{"identity", "noticeRead=1\nsignIn=" + kSignIn + "\n",
                               [] { EXPECT_EQ(host().gamePlatform(), kSignIn); },
                               "noticeRead=1\nsignIn=" + kSignIn + "\n",
                               // Only the role's own sign-in is let into its town.
                               "tap ui/startgame.png\nuntil building2002.png\n"},
                    // The player switches the music and the sound effects on: both switches show it again.
                    GrownStore{"settings", "flag=-1\n", [] { CFileManager::instance()->writeSysCfg(1, 1); },
                               "effect=1\nflag=-1\nsound=1\n",
                               "tap ui/startgame.png\nuntil building2002.png\nwait 0.5\ntap hub.png\n"
                               "tap function3006.png\nuntil ui/voice1.png#2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the notice is marked read by a store of its own, which adds its line to the file that the host wrote back.
INSTANTIATE_TEST_SUITE_P(TooLargeWithItsDeviceFirst, GrownStores,
                         testing::Values(GrownStore{"identity", "device=aa:bb:cc:dd:ee:ff\nsignIn=" + kSignIn + "\n",
                                                    [] { EXPECT_EQ(host().gamePlatform(), kSignIn); },
                                                    "signIn=" + kSignIn + "\nnoticeRead=1\n",
                                                    "tap ui/startgame.png\nuntil building2002.png\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a full disk the game plays on, and says once that nothing it does here will be kept.
TEST_F(Journey, AFullUserFolderIsNamedOnceInTheGame) {
    const TemporaryFolder user;
    const auto full = TightFolder::full(user.path());
    if (!full) {
        GTEST_SKIP() << "no rights to mount";
    }
    full->fill();
    start({.launch = {.userFolder = user.path()}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    // Nor can the notice board keep that its news were read.
    game().until("OK");
    game().tap("OK");
    logIn();
    EXPECT_NE(console().find("cannot write " + user / "identity" + " (" + std::strerror(ENOSPC) +
                             "): progress on this machine cannot be saved until you free some space on the disk of " +
                             user.path()),
              std::string::npos)
        << console();
    const auto messages = takeSystemMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Progress on this machine cannot be saved: " + user / "identity" +
                                    " cannot be written. The console says why and what to do.");
}

// A named pipe would hold up the start for ever, and an endless device would fill the memory.
TEST_F(Journey, StoresThatAreNoPlainFilesAreSetAsideAndTheGameStarts) {
    const TemporaryFolder user;
    ASSERT_EQ(mkfifo((user / "settings").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", user / "identity");
    expectSystemMessage(
        "The saved sign-in could not be read, so the game starts as a new player. The damaged copy is "
        "kept as " +
        user / "identity.damaged.");
    start({.launch = {.userFolder = user.path()}, .server = SampleServerOptions{.veteran = true}});
    server().prepareRole();
    logIn();
    for (const auto& [store, called] : {std::pair{"settings", "settings file "}, {"identity", "sign-in file "}}) {
        EXPECT_NE(console().find(called + user / store + " is not a plain file: set aside as "), std::string::npos)
            << console();
        EXPECT_TRUE(fs::is_regular_file(user / store));
    }
}

// Every table of the pack.
std::vector<std::string> tables() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(assets::builtPackFolder())) {
        if (entry.path().extension() == ".xml") {
            names.push_back(entry.path().filename());
        }
    }
    std::ranges::sort(names);
    return names;
}

const auto kDamages = testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort);
INSTANTIATE_TEST_SUITE_P(Short, DamagedTable,
                         testing::Combine(testing::Values(std::string("cardmap-string.xml")), kDamages));
INSTANTIATE_TEST_SUITE_P(Long, DamagedTable, testing::Combine(testing::ValuesIn(tables()), kDamages));

}  // namespace
}  // namespace tavik
