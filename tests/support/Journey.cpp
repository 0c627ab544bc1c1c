/*
 * Takes a test through the whole game against a sample server. start() creates the driver on which
 * the other steps act, so it comes first, directly or by enterTown(). Log lines gather in a
 * Transcript, which console() reads and TearDown() quotes when a test has failed. A test can also
 * hand its state to a second process through environment variables, and start() picks it up there.
 */
#include "support/Journey.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <sstream>

#include "core/Game.h"
#include "engine/Assets.h"
#include "engine/Lasting.h"
#include "engine/Log.h"
#include "engine/SystemMessage.h"
#include "stress/HostileServer.h"
#include "support/Agreement.h"

namespace tavik {

Rect drawnText(const Label& text) {
    const Rect box = text.worldBox();
    // The style's box is in the label's own units and worldBox() in the stage's, so their ratio
    // scales the text. A box 200 wide that is shown 100 wide gives 0.5, and text of 80 by 20
    // covers 40 by 10.
    const float scale = text.getStyle().box.width > 0 ? box.size.width / text.getStyle().box.width : 1;
    const Size drawn = text.getTextSize() * scale;
    if (text.getStyle().box == Size{}) {
        return {box.centre() - drawn.centre(), drawn};
    }
    float left = box.left();
    if (text.getStyle().align == Align::Centre) {
        left = box.centre().x - drawn.width / 2;
    } else if (text.getStyle().align == Align::Right) {
        left = box.right() - drawn.width;
    }
    // y grows upwards, so text aligned to the top begins at the upper edge and reaches down by its
    // height.
    float bottom = box.top() - drawn.height;
    if (text.getStyle().vertical == VerticalAlign::Centre) {
        bottom = box.centre().y - drawn.height / 2;
    } else if (text.getStyle().vertical == VerticalAlign::Bottom) {
        bottom = box.bottom();
    }
    return {Point{left, bottom}, drawn};
}
namespace {

// What a restarted test takes up.
constexpr const char* kUserFolder = "TAVIK_RESTARTED_USER_FOLDER";
constexpr const char* kDatabase = "TAVIK_RESTARTED_DATABASE";
constexpr const char* kTime = "TAVIK_RESTARTED_TIME";

// Empty when it is not set.
std::string restartedValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Transcript {
    std::mutex mutex;
    std::string text;
};

// Gives all that the command printed, and fails the test when it fails.
std::string runAndExpectSuccess(const std::string& command) {
    std::string printed;
    FILE* output = popen(command.c_str(), "r");
    // byte is an int so that EOF differs from the character 255. Reading to the end before
    // pclose() keeps the command from blocking on a full pipe.
    for (int byte = 0; output && (byte = std::fgetc(output)) != EOF;) {
        printed += static_cast<char>(byte);
    }
    EXPECT_TRUE(output && pclose(output) == 0) << printed;
    return printed;
}

}  // namespace

Journey::Journey() {
    // The sink captures nothing, so it stays valid after this Journey is gone.
    setLogSink([](std::string_view line) {
        auto& transcript = lasting<Transcript>();
        const std::lock_guard lock(transcript.mutex);
        transcript.text.append(line) += '\n';
    });
}

Journey::~Journey() = default;

void Journey::start(const DriverOptions& options) {
    if (!isRestarted()) {
        m_driver.emplace(options);
    } else {
        DriverOptions restarted = options;
        restarted.launch.userFolder = restartedValue(kUserFolder);
        restarted.server.value().database = restartedValue(kDatabase);
        m_driver.emplace(restarted);
        // advanceClock() takes a difference: a saved time of 5000 against 4200 now moves the clock
        // by 800.
        server().advanceClock(std::stoll(restartedValue(kTime)) - server().now());
        // The second half of a test neither records nor attacks: its first half must see it pass.
        return;
    }
    joinHostileRun(*m_driver);
}

void Journey::enterTown(const std::function<void()>& setUp) {
    start({.server = SampleServerOptions{.veteran = true}});
    // The role is prepared and changed before the login, so the game loads it as the test wants
    // it.
    server().prepareRole();
    if (setUp) {
        setUp();
    }
    logIn();
}

void Journey::logIn() {
    game().tap("ui/startgame.png");
    finishLoading();
}

void Journey::finishLoading() {
    game().untilTrue([] { return CGame::Get()->GetLoadIdx() > CGame::kLoadSteps; }, "the end of the loading");
    game().wait(0.4f);
    game().settle();
}

void Journey::expectAgreement() {
    game().settle();
    expectClientHolds(server().json());
}

std::string Journey::restartAndPlay(const std::string& script) {
    const TemporaryFolder folder;
    folder.write("script", script);
    std::ostringstream command;
    // A path streams itself in quotes, so parent_path() needs no std::quoted. Errors are sent to
    // standard output because popen() reads nothing else.
    command << std::quoted(assets::programFolder() + "/tavik-drive") << " --platform-code " << getGamePlatform()
            << " --user-dir " << std::quoted(game().userFolder()) << " --assets "
            << std::filesystem::path(assets::find("AppConfig.xml").value()).parent_path() << ' '
            << std::quoted(folder / "script") << " 2>&1";
    return runAndExpectSuccess(command.str());
}

void Journey::restartThisTest() {
    // The time is read while the server still runs, and the server stops before the second process
    // takes up its database.
    const std::int64_t time = server().now();
    server().stop();
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::ostringstream command;
    // Assignments in front of the program set the variables for that process alone, which makes
    // isRestarted() true there.
    command << kUserFolder << '=' << std::quoted(game().userFolder()) << ' ' << kDatabase << '='
            << std::quoted(server().databasePath()) << ' ' << kTime << '=' << time << ' '
            << std::quoted(assets::programFolder() + "/tavik-tests")
            << " --gtest_filter=" << std::quoted(std::string(test.test_suite_name()) + '.' + test.name()) << " 2>&1";
    const std::string printed = runAndExpectSuccess(command.str());
    // A filter that matches no test also exits with 0, so success alone does not prove that the
    // test ran.
    EXPECT_NE(printed.find("[  PASSED  ] 1 test."), std::string::npos) << "the restarted test did not run:\n"
                                                                       << printed;
}

bool Journey::isRestarted() {
    return std::getenv(kUserFolder) != nullptr;
}

std::string Journey::console() const {
    auto& transcript = lasting<Transcript>();
    const std::lock_guard lock(transcript.mutex);
    return transcript.text;
}

void Journey::closeGift(float seconds) {
    game().until("CGiftBag");
    if (seconds > 0) {
        game().wait(seconds);
    }
    game().tap("@P_QUEDING");
    game().untilGone("CGiftBag");
}

void Journey::picture(const std::string& name) {
    if (const char* folder = std::getenv("TAVIK_SHOTS")) {
        game().shot(std::string(folder) + '/' + name + ".png");
    }
}

void Journey::TearDown() {
    // Taken before the checks below, so that their failures alone do not print the console.
    const bool stepFailed = HasFailure();
    for (const auto& name : assets::misses()) {
        EXPECT_TRUE(m_expectedMisses.contains(name)) << "missing: " << name;
    }
    for (const auto& [text, title] : takeSystemMessages()) {
        EXPECT_TRUE(m_expectedMessages.contains(text)) << "system message: " << title << ": " << text;
    }
    if (stepFailed && m_driver) {
        constexpr std::size_t kTail = 600;
        const std::string all = console();
        // The min keeps the unsigned start from wrapping: 2000 characters are quoted from 1400 on,
        // and 250 from 0.
        std::cout << "The console ended:\n" << all.substr(all.size() - std::min(all.size(), kTail));
        picture(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
}

}  // namespace tavik
