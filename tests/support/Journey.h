#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/Label.h"

namespace tavik {

// Where a label's text stands on the screen: aligned in its box (from its top, by default), or centred without one.
Rect drawnText(const Label& text);

// Plays the real game against a private sample server. A test fails on a picture, sound or text key that cannot be
// had, and on a system message box, unless it has declared that it expects it.
class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    // Starts the server; the game launches with its first step.
    void start(const DriverOptions& options = {.server = SampleServerOptions{}});
    // Logs a veteran in, up to the town. `setUp` runs before the login, and can patch the role or grant it things.
    void enterTown(const std::function<void()>& setUp = {});
    // From launch, or the start panel, until the loading screen has given way. The server must hold a role.
    void logIn();
    // Waits for that end of the loading screen.
    void finishLoading();
    // That a new login would show what the game shows now: level, currencies, packs and line-up.
    void expectAgreement();
    // Plays a tavik-drive script in a new process, at real speed, with this game's user folder and server, and gives
    // all that it printed. Fails the test when a line does. Its login ends this game's own.
    std::string restartAndPlay(const std::string& script);
    // Waits for the panel of gains, lets it show for `seconds`, takes it with OK and waits until it is gone.
    void closeGift(float seconds = 0);
    // Closes the game as a player would, at once, and runs this same test again in a new process, with this game's
    // user folder and a server on this one's database and time. There `isRestarted()` holds and start() takes them
    // up. Fails the test when that run fails. The server here stays stopped.
    void restartThisTest();
    static bool isRestarted();

    Driver& game() { return m_driver.value(); }
    SampleServer& server() { return game().server(); }

    void expectMissing(std::string name) { m_expectedMisses.insert(std::move(name)); }
    void expectSystemMessage(std::string text) { m_expectedMessages.insert(std::move(text)); }
    // All that the game has written to the console.
    std::string console() const;

    // Saves a picture as NAME.png in the folder that TAVIK_SHOTS names; without that variable it does nothing.
    void picture(const std::string& name);

    void TearDown() override;

private:
    std::optional<Driver> m_driver;
    std::set<std::string> m_expectedMisses;
    std::set<std::string> m_expectedMessages;
};

}  // namespace tavik
