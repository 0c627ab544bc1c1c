#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/LaunchOptions.h"
#include "drive/SampleServer.h"
#include "drive/Stage.h"
#include "engine/Input.h"
#include "engine/TemporaryFolder.h"

namespace tavik {

class Application;
class DesktopHost;
class Window;

struct DriverOptions {
    // Without a user folder the game gets an empty temporary one.
    LaunchOptions launch;
    // With a private server the clock runs as fast as it can; without, at real speed.
    std::optional<SampleServerOptions> server;
    // In place of the desktop's host; not owned.
    Host* host = nullptr;
    // SampleServer::sync of a server that another program runs. With it, too, the clock runs as fast as it can.
    std::function<SampleServer::Traffic(std::uint16_t clientPort, std::uint64_t sent)> sync;
};

// A step that could not be carried out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole game without a window, played through the real dispatchers. One a process. Names are those of Stage.h.
class Driver {
public:
    static constexpr float kPatience = 60;  // game seconds

    explicit Driver(const DriverOptions& options);
    ~Driver();

    SampleServer& server() { return m_server.value(); }
    const std::string& userFolder() const { return m_userFolder; }
    // Launches the game. The first step of any kind does so too.
    void launch();
    Application& application() { return *m_application; }

    // One frame. The clock is held while a reply or the fight thread is awaited.
    void step();
    void wait(float seconds);
    // Runs until the server has answered and the game has handled all its messages.
    void settle();
    Node* until(std::string_view name, float patience = kPatience);
    void untilGone(std::string_view name, float patience = kPatience);
    void untilTrue(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    bool sees(std::string_view name) const { return stage::find(name) != nullptr; }

    // Each settles afterwards. By name, a tap first waits until the node is there and has come to rest.
    void tap(Point point);
    void tap(std::string_view name);
    void drag(Point from, Point to);
    void type(std::string_view text);
    void backspace();
    void press(Key key);

    // Is shown each message just before the frame that would handle it. It may itself play on.
    using MessageWatcher = std::function<void(const SampleServer::Bytes&)>;
    void watchMessages(MessageWatcher watcher) { m_watcher = std::move(watcher); }

    // Is called in place of each frame, with the function that runs it: for measuring.
    using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;
    void wrapFrames(FrameWrapper wrapper) { m_wrapper = std::move(wrapper); }

    // The offscreen window, which opens when it is first needed.
    Window& window();
    // Draws the frame and saves it as a PNG, making the folder if need be.
    void shot(const std::string& path);

private:
    void pointGameAtServer(LaunchOptions& launch);
    void awaitServer();

    TemporaryFolder m_folder;
    std::optional<SampleServer> m_server;
    decltype(DriverOptions::sync) m_sync;
    std::string m_userFolder;
    std::unique_ptr<DesktopHost> m_desktopHost;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_application;
    MessageWatcher m_watcher;
    FrameWrapper m_wrapper;
    // The connection, and the bytes it had sent, when the server was last caught up with.
    std::optional<std::pair<std::uint16_t, std::size_t>> m_synced;
};

}  // namespace tavik
