/*
 * Runs the game in this process, feeding it touches and keys and advancing it frame by frame. The
 * constructor sets up server, random seed, folders and host, while the game itself starts at the
 * first launch. Everything that waits goes through step, which first catches up with the server,
 * then decides how many messages the game may take, then runs the frame. Input methods end in
 * settle, so a script sees the outcome of one action before it starts the next.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <utility>

#include "battle/RunningFight.h"
#include "core/AppDelegate.h"
#include "core/Game.h"
#include "desktop/DesktopHost.h"
#include "engine/Desktop.h"
#include "engine/Random.h"
#include "net/Connecter.h"

namespace tavik {
namespace {

using namespace std::chrono_literals;

CConnecter& connection() {
    return *CGame::Get()->GetConnecter();
}

}  // namespace

Driver::Driver(const DriverOptions& options) : m_sync(options.sync) {
    LaunchOptions launch = options.launch;
    if (launch.userFolder.empty()) {
        launch.userFolder = m_folder / "user";
    }
    if (options.server) {
        m_server.emplace(*options.server);
        // A private server replaces any sync given in the options. The bound pointer stays good
        // because m_server is declared before m_sync and so outlives it.
        m_sync = std::bind_front(&SampleServer::sync, &*m_server);
        pointGameAtServer(launch);
    }
    // A server run elsewhere gets here too; the seed is then the default one of the server
    // options.
    if (m_sync) {
        fixRandomSeed(options.server.value_or(SampleServerOptions{}).seed);
        fight().setLockstep(true);
    }
    m_userFolder = applyLaunchOptions(launch);
    m_desktopHost = std::make_unique<DesktopHost>(m_userFolder, launch.platformCode);
    // A drive begins at the login, not at the sample notice, which the settings screen still shows.
    m_desktopHost->noticeBoard().markRead();
    setHost(options.host ? options.host : m_desktopHost.get());
    platform() = {makePangoText(), std::make_unique<AudioDevice>()};
}

Driver::~Driver() {
    director().shutDown();
    connection().Close();
    // The host may be m_desktopHost, which is destroyed after this body, so the global pointer has
    // to be cleared first.
    setHost(nullptr);
}

void Driver::pointGameAtServer(LaunchOptions& launch) {
    // The address goes into a configuration file in the temporary folder, which is added to the
    // asset folders for the game to find, because the port is known only once the server runs.
    m_folder.write("assets/AppConfig.xml",
                   fmt::format(R"(<AppConfig><Connect server="127.0.0.1" port="{}"/></AppConfig>)", m_server->port()));
    launch.assetFolders.push_back(m_folder / "assets");
}

void Driver::launch() {
    if (!m_application) {
        m_application = std::make_unique<AppDelegate>();
        m_application->applicationDidFinishLaunching();
    }
}

void Driver::awaitServer() {
    const auto traffic = connection().traffic();
    const std::pair now{traffic.localPort, traffic.bytesSent};
    // An unchanged port and byte count mean that nothing was sent since the last check, so there
    // is nothing to wait for. Callers that reset m_synced force a new check, since an empty value
    // equals no pair.
    if (!m_sync || !traffic.open || std::exchange(m_synced, now) == now) {
        return;
    }
    const auto answer = m_sync(traffic.localPort, traffic.bytesSent);
    // More bytes than will ever come make this wait for the end of the connection.
    if (!connection().waitForBytes(answer.written + (answer.open ? 0 : 1), 60s)) {
        throw DriveError("the server's reply did not arrive");
    }
    if (answer.stalled) {
        m_synced.reset();  // more is to come once these are read
    }
}

void Driver::step() {
    launch();
    const float interval = director().getFrameInterval();
    if (!m_sync) {
        std::this_thread::sleep_for(std::chrono::duration<float>(interval));
    }
    awaitServer();
    if (!m_watcher) {
        connection().limitHandover(std::nullopt);
    } else if (const auto message = connection().peekNetPackage()) {
        // A reply that arrives while the frame runs waits for the next one, so that the watcher sees it first.
        connection().limitHandover(1);
        const MessageWatcher watcher = m_watcher;  // it may replace itself
        watcher({message->bytes().begin(), message->bytes().end()});
    } else {
        // Nothing was waiting, so the frame may take nothing: a message arriving during it would
        // otherwise slip past the watcher.
        connection().limitHandover(0);
    }
    if (director().isAnimating() && !director().hasEnded()) {
        const auto runFrame = [interval] { director().step(interval); };
        m_wrapper ? m_wrapper(runFrame) : runFrame();
    }
}

void Driver::wait(float seconds) {
    launch();
    m_synced.reset();  // the server may have pushed something meanwhile
    // Rounds to whole frames: at 60 frames a second, 0.2 seconds are 12 frames. Less than half a
    // frame runs none.
    for (long frames = std::lround(seconds / director().getFrameInterval()); frames > 0; --frames) {
        step();
    }
}

void Driver::settle() {
    // Bounded, since nothing takes messages off the queue while no scene pumps them.
    constexpr int kMostFrames = 400;
    m_synced.reset();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        step();
        // The frame may just have sent a request, so the server is asked again before an empty
        // queue is taken to mean that all is done. Running out of frames returns quietly, without
        // an error.
        awaitServer();
        if (connection().queueLength() == 0) {
            return;
        }
    }
}

void Driver::untilTrue(const std::function<bool()>& condition, std::string_view what, float patience) {
    launch();
    m_synced.reset();
    // The condition is tested before the first frame, so one that already holds costs no time.
    // Patience is counted in frame intervals, not by the clock, and a condition met in the frame
    // that ends the game still succeeds.
    for (float waited = 0; !condition(); waited += director().getFrameInterval()) {
        if (director().hasEnded()) {
            throw DriveError(fmt::format("waited in vain for {}: the game has ended", what));
        }
        if (waited > patience) {
            throw DriveError(fmt::format("waited in vain for {}", what));
        }
        step();
    }
}

Node* Driver::until(std::string_view name, float patience) {
    untilTrue([&] { return sees(name); }, fmt::format("\"{}\"", name), patience);
    // No frame runs between the successful check and this search, so the node is still there.
    return stage::find(name);
}

void Driver::untilGone(std::string_view name, float patience) {
    untilTrue([&] { return !sees(name); }, fmt::format("\"{}\" to go", name), patience);
}

void Driver::tap(Point point) {
    // Touches are disabled while a scene fades, and one sent then would be lost.
    untilTrue([] { return touches().isEnabled(); }, "the end of the scene's fade");
    touches().began(point);
    touches().ended(point);
    settle();
}

void Driver::tap(std::string_view name) {
    // What bobs or pulses for ever is tapped once this many frames have passed.
    constexpr int kLongestMovement = 60;
    constexpr int kFramesAtRest = 2;
    Rect lastBox;
    int framesSeen = 0;
    int framesStill = 0;
    const auto hasComeToRest = [&] {
        const Node* node = touches().isEnabled() ? stage::find(name) : nullptr;
        if (!node) {
            return false;
        }
        // Compares the box with the one from the look before. A node that stands still normally
        // scores 0, 1 and 2 on its first three looks and is tapped on the third; any movement
        // starts the count again. While the node is missing or touches are off, neither counter
        // changes.
        framesStill = std::exchange(lastBox, node->worldBox()) == node->worldBox() ? framesStill + 1 : 0;
        return framesStill >= kFramesAtRest || ++framesSeen > kLongestMovement;
    };
    untilTrue(hasComeToRest, fmt::format("\"{}\"", name));
    // Looks the node up once more, as the predicate hands out only a yes or no.
    tap(stage::touchPoint(*stage::find(name)));
}

void Driver::drag(Point from, Point to) {
    constexpr int kMoves = 10;
    untilTrue([] { return touches().isEnabled(); }, "the end of the scene's fade");
    touches().began(from);
    // The path is split into ten equal moves with a frame before each: 200 units go as ten moves
    // of 20, so the game sees a moving finger, not a jump.
    for (int move = 1; move <= kMoves; ++move) {
        step();
        touches().moved(from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    // The finger stops before it lifts, so a list moves by exactly the distance dragged.
    step();
    touches().moved(to);
    touches().ended(to);
    settle();
}

void Driver::type(std::string_view text) {
    if (!keyboard::isOpen()) {
        throw DriveError("no text box has the keyboard");
    }
    // A character at a time, as a keyboard does.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. The search starts at the second
        // byte, so the length is at least 1 and the loop must end; the two bytes C3 A9 go out
        // together as one character.
        const std::size_t length = std::find_if_not(text.begin() + 1, text.end(), continues) - text.begin();
        keyboard::type(text.substr(0, length));
        text.remove_prefix(length);
    }
    settle();
}

void Driver::backspace() {
    keyboard::backspace();
    settle();
}

void Driver::press(Key key) {
    keys().press(key);
    settle();
}

Window& Driver::window() {
    if (!m_window) {
        m_window = std::make_unique<Window>(WindowOptions{.offscreen = true});
    }
    return *m_window;
}

void Driver::shot(const std::string& path) {
    std::error_code ignored;
    // An error here is ignored because a bare file name has no parent folder to make. If a folder
    // is really missing, saving the picture fails and throws.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!savePng(window().capture(), path)) {
        throw DriveError("cannot write " + path);
    }
}

}  // namespace tavik
