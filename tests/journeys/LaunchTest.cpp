/*
 * Checks how the game starts without a network and how a drive script reports failure. Scripts are
 * played from strings against a started game, and their output is collected in a stream.
 */
#include <sstream>

#include "drive/Script.h"
#include "engine/Director.h"
#include "support/Journey.h"
#include "support/ScriptedHost.h"

namespace tavik {
namespace {

using Launch = Journey;

TEST_F(Launch, TheSplashStaysUntilThereIsANetwork) {
    // Static because the game is given its address, which must stay valid after the test's body
    // returns.
    static ScriptedHost offline;
    offline.networkUp = false;
    start({.server = SampleServerOptions{}, .host = &offline});

    game().wait(5);
    EXPECT_TRUE(game().sees("ui/logo.jpg"));
    picture("splash");
}

TEST_F(Launch, AScriptNamesTheLineThatFailed) {
    start();
    std::istringstream script("# comment\nuntil CSplash\ntree\ndrag 1 2 3\n");
    std::ostringstream out;
    try {
        playScript(game(), script, out);
        ADD_FAILURE() << "the bad line was accepted";
    } catch (const DriveError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("line 4 (drag 1 2 3)")) << error.what();
    }
    // Output written before the failing line is kept.
    EXPECT_NE(out.str().find("Sprite [0,0 960x640] ui/logo.jpg"), std::string::npos) << out.str();
}

// A line after the game has quit fails the run, rather than waiting out its frames as if the game went on.
TEST_F(Launch, EachLineAfterTheGameHasEndedFailsTheScript) {
    start();
    std::istringstream leave("until ui/startgame.png\nkey back\ntap OK\n");
    std::ostringstream out;
    playScript(game(), leave, out);
    // Without this, the errors below could have another cause.
    ASSERT_TRUE(director().hasEnded());
    for (const std::string line : {"tap 480 320", "until CSplash", "wait 1", "tree", "layout"}) {
        std::istringstream script(line);
        try {
            playScript(game(), script, out);
            ADD_FAILURE() << line << " went on after the game ended";
        } catch (const DriveError& error) {
            // Each script is new, so its numbering starts at 1.
            EXPECT_EQ(error.what(), "line 1 (" + line + "): the game has ended");
        }
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tavik
