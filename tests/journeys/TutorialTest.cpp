#include <fstream>
#include <sstream>

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Assets.h"
#include "events/PilotManager.h"
#include "support/Journey.h"
#include "tables/NewPilotData.h"

namespace tavik {
namespace {

bool tutorialIsOver() {
    return player().guideStep == 0;
}

// A player who touches only what the overlay points at, and otherwise just reads on and confirms.
class Guided : public Journey {
protected:
    // Gives the overlays met on the way, such as "6/0 6/1".
    std::string followUntil(const std::function<bool()>& done) {
        m_done = done;
        constexpr int kMostLooks = 3000;
        constexpr int kFramesBetweenLooks = 20;
        for (int looks = 0; !done(); ++looks) {
            if (looks == kMostLooks) {
                throw DriveError("stuck after " + m_met + "\n" + stage::tree());
            }
            readOn();
            game().untilTrue([&, frames = 0]() mutable { return done() || ++frames > kFramesBetweenLooks; }, "a pause");
        }
        return std::exchange(m_met, {});
    }

private:
    static constexpr Point kMiddleChest{540, 200};

    void readOn() {
        if (game().sees("CCPlayerUpLv")) {
            tapIfShown("@P_QUEDING");
        } else if (const CPilotManager* overlay = scene().getPilotManager(); overlay && overlay->swallows()) {
            obey(overlay->describe());
        } else if (game().sees("CFightSummary") || game().sees("CGiftBag")) {
            if (!tapIfShown("@P_QUEDING")) {
                game().tap(kMiddleChest);
            }
        } else if (game().sees("CControllableFightLayer")) {
            tapWhatTheBattlePointsAt();
        } else if (game().sees("CDialogue") || game().sees("CXuMiBeadPilot") || game().sees("CShopForPumpCardAni")) {
            if (game().sees("CXuMiBeadPilot")) {
                picture(strFormat("bead-%02d", ++m_pictures));
            }
            if (!tapIfShown("@J_SHIYONG") && !tapIfShown("@P_QUEDING")) {
                game().tap(kWindowCentre);
            }
        }
    }

    bool tapIfShown(std::string_view name) {
        game().wait(0.5f);
        const Node* node = stage::find(name);
        if (node) {
            game().tap(stage::touchPoint(*node));
        }
        return node != nullptr;
    }

    void tapWhatTheBattlePointsAt() {
        if (Node* hint = stage::find("CLayerMask")) {
            game().tap(stage::find("CPlayFrameNumber", hint)->convertToWorld({}));
        }
    }

    void obey(const std::string& step) {
        game().wait(1);
        const CPilotManager* overlay = scene().getPilotManager();
        if (!overlay || overlay->describe() != step || m_done()) {
            return;
        }
        constexpr int kMostTries = 12;
        if (!m_met.ends_with(step)) {
            m_tries = 0;
            m_met += (m_met.empty() ? "" : " ") + step;
            const auto slash = step.find('/');
            picture(strFormat("guide-%s-%s", step.substr(0, slash), step.substr(slash + 1)));
        } else if (++m_tries > kMostTries) {
            throw DriveError("stuck at " + m_met);
        }
        game().tap(overlay->step()->cursorPoint);
        server().advanceClock(2);  // for the rite of the holy guide
    }

    std::function<bool()> m_done;
    std::string m_met;
    int m_pictures = 0;
    int m_tries = 0;
};

TEST_F(Guided, AFirstRunLeadsFromTheSplashToTheFirstTask) {
    start();
    game().tap("ui/startgame.png");
    game().until("CSelectRole", 120);
    game().tap("@P_QUEDING");
    game().tap("@PILOT16");
    game().tap("ui/btn_suiji1.png");
    game().tap("@P_QUEDING");
    finishLoading();

    EXPECT_EQ(followUntil(tutorialIsOver),
              "6/0 6/1 6/2 6/3 7/0 7/1 7/2 7/3 8/0 8/1 8/2 8/3 8/4 8/5 9/0 9/1 9/2 9/3 10/0 10/1 10/2 8/4 11/1 11/2 "
              "11/3 11/4 11/5 12/0 12/1 12/2 12/3 13/0 13/1 13/2 13/3 13/4 13/5 14/0 14/1 14/2 15/2 "
              "15/3 16/0 16/1");
    EXPECT_EQ(server().number("/tutorialStep"), 0);
    EXPECT_TRUE(server().has("/tasks/claimed/1"));
    expectAgreement();
}

// The second half of the test below, which starts it in a process of its own.
TEST_F(Guided, DISABLED_GoesOnWithTheSavedRole) {
    std::ostringstream saved;
    saved << std::ifstream(std::getenv("TAVIK_SAVED_ROLE")).rdbuf();
    start();
    server().prepareRole();
    server().patch(R"({"goods": null, "cards": null, "equipment": null})");
    server().patch(saved.str());
    logIn();
    followUntil(tutorialIsOver);
    EXPECT_EQ(server().number("/tutorialStep"), 0);
    expectAgreement();
}

// A number closes the game as soon as the server has stored that step, which may be in mid-fight; "8/0" closes it at
// that overlay.
class Interrupted : public Guided, public testing::WithParamInterface<std::string> {};

TEST_P(Interrupted, TheTutorialGoesOnAfterARestart) {
    start();
    server().prepareRole();
    logIn();
    followUntil([&] {
        const bool isOverlay = GetParam().find('/') != std::string::npos;
        return isOverlay ? game().sees(GetParam()) : server().number("/tutorialStep") >= std::stoi(GetParam());
    });

    const TemporaryFolder folder;
    folder.write("role", server().json());
    const std::string command = strFormat(
        "TAVIK_SAVED_ROLE='%s' '%s/tavik-tests' --gtest_also_run_disabled_tests "
        "--gtest_filter='*GoesOnWithTheSavedRole'",
        folder / "role", assets::programFolder());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(At, Interrupted,
                         testing::Values("2", "3", "4", "5", "6", "7", "8/0", "9/0", "10", "11/1", "12/0", "13", "14/0",
                                         "15", "16/0"));

TEST_F(Guided, TheHolyGuideLeadsFromTheAltarToAMonsterOnIt) {
    start();
    server().prepareRole();
    server().patch(R"({"tutorialStep": 0, "level": 12, "guideState": 82})");
    logIn();
    EXPECT_EQ(followUntil([] { return player().guideState == GuideState::HolyDone; }),
              "120/0 120/1 120/2 120/3 120/4 120/5 120/6 120/7 120/8 120/9 120/10");
    EXPECT_EQ(server().number("/guideState"), 86);
    expectAgreement();
}

}  // namespace
}  // namespace tavik
