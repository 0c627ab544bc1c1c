#include <gmock/gmock.h>

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Label.h"
#include "events/PilotManager.h"
#include "events/XuMiBeadPilot.h"
#include "support/Journey.h"
#include "support/Town.h"
#include "tables/NewPilotData.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

bool tutorialIsOver() {
    return player().guideStep == 0;
}

// Where the overlay's ring, which circles the spot to tap, stands on the screen.
std::optional<Point> ringOf(Node& overlay) {
    const Node* ring = stage::find("CPlayFrameNumber", &overlay);
    return ring ? std::optional(ring->convertToWorld({})) : std::nullopt;
}

// Whether a button that a step raises above its overlay would take a touch there. A step that raises a list or a
// slider instead raises no button, and then any point will do.
bool isOnARaisedButton(Point point) {
    bool anyRaised = false;
    for (Node* node : stage::findAll("CCButton")) {
        const auto* button = dynamic_cast<const CCButton*>(node);
        if (!button || button->getTouchPriority() >= CPilotManager::kPriority || !button->isShown()) {
            continue;
        }
        anyRaised = true;
        const Size area = button->getContentSize() * button->getScale();
        if (Rect(-area.centre(), area).contains(button->convertToLocal(point) - button->getAnchorInPoints())) {
            return true;
        }
    }
    return !anyRaised;
}

// A player who touches only what the overlay points at, and otherwise just reads on and confirms.
class Guided : public Journey {
protected:
    // Gives the overlays met on the way, such as "6/0 6/1". Each must show its hint, and point with its arrow and
    // ring at the one thing that leads on.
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

    // From the splash of a game with an empty user folder, through the login and the comic, to a role named at
    // random.
    void makeARole() {
        game().until("CSplash");
        game().tap("ui/startgame.png");
        game().until("CCartoon");
        game().until("CSelectRole", 120);
        game().tap("@P_QUEDING");
        game().until("CSelectName");
        game().tap("@PILOT16");
        game().tap("ui/btn_suiji1.png");
        game().tap("@P_QUEDING");
    }

private:
    static constexpr Point kMiddleChest{540, 200};

    void readOn() {
        if (game().sees("CCPlayerUpLv")) {
            game().wait(0.5f);
            picture(strFormat("level-%02d", ++m_levelPictures));
            tapIfShown("@P_QUEDING");
        } else if (const CPilotManager* overlay = scene().getPilotManager(); overlay && overlay->swallows()) {
            obey(overlay->describe());
        } else if (game().sees("CFightSummary") || game().sees("CGiftBag")) {
            picture(strFormat("result-%02d", ++m_resultPictures));
            if (!tapIfShown("@P_QUEDING")) {
                game().tap(kMiddleChest);
            }
        } else if (game().sees("CControllableFightLayer")) {
            tapWhatTheBattlePointsAt();
        } else if (game().sees("CDialogue") || game().sees("CXuMiBeadPilot") || game().sees("CShopForPumpCardAni")) {
            if (game().sees("CXuMiBeadPilot")) {
                picture(strFormat("bead-%02d", ++m_beadPictures));
            } else if (game().sees("CDialogue")) {
                picture(strFormat("talk-%02d", ++m_talkPictures));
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
            picture(strFormat("lesson-%02d", ++m_lessonPictures));
            game().tap(ringOf(*hint).value());
        }
    }

    void obey(const std::string& step) {
        game().wait(1);
        CPilotManager* overlay = scene().getPilotManager();
        if (!overlay || overlay->describe() != step || m_done()) {
            return;
        }
        constexpr int kMostTries = 12;
        if (!m_met.ends_with(step)) {
            m_tries = 0;
            m_met += (m_met.empty() ? "" : " ") + step;
            const auto slash = step.find('/');
            picture(strFormat("guide-%02d-%s-%s", ++m_steps, step.substr(0, slash), step.substr(slash + 1)));
            expectHint(*overlay);
        } else if (++m_tries > kMostTries) {
            throw DriveError("stuck at " + m_met + ": the ring is not on what leads on");
        }
        const std::optional<Point> ring = ringOf(*overlay);
        if (!ring) {
            throw DriveError("the step " + step + " points at nothing, and lets nothing be touched");
        }
        if (!isOnARaisedButton(*ring)) {
            throw DriveError(
                strFormat("%s rings %.0f,%.0f, beside the button that it lets be pressed", step, ring->x, ring->y));
        }
        game().tap(*ring);
        server().advanceClock(2);  // for the rite of the holy guide
    }

    void expectHint(Node& overlay) {
        const NEWPILOTDATA* shown = scene().getPilotManager()->step();
        ASSERT_NE(shown, nullptr) << m_met;
        const std::string hint = withLineBreaks(shown->description, CPilotManager::kMostLineBreaks);
        EXPECT_FALSE(hint.empty()) << m_met;
        EXPECT_NE(stage::find(hint, &overlay), nullptr) << m_met << " does not show " << hint;
        EXPECT_NE(stage::find("guide/msgbox.png", &overlay), nullptr) << m_met;
        EXPECT_NE(stage::find("guide/pilot.png", &overlay), nullptr) << m_met;
    }

    std::function<bool()> m_done;
    std::string m_met;
    int m_beadPictures = 0;
    int m_talkPictures = 0;
    int m_resultPictures = 0;
    int m_lessonPictures = 0;
    int m_levelPictures = 0;
    int m_steps = 0;
    int m_tries = 0;
};

TEST_F(Guided, AFirstRunLeadsFromTheSplashToTheEndOfTheTutorial) {
    start();
    makeARole();
    finishLoading();

    EXPECT_EQ(followUntil(tutorialIsOver),
              "6/0 6/1 6/2 6/3 7/0 7/1 7/2 7/3 8/0 8/1 8/2 8/3 8/4 8/5 9/0 9/1 9/2 9/3 10/0 10/1 10/2 8/4 11/1 11/2 "
              "11/3 11/4 11/5 12/0 12/1 12/2 12/3 13/0 13/1 13/2 13/3 13/4 13/5 14/0 14/1 14/2 15/2 "
              "15/3 16/0 16/1");
    EXPECT_EQ(server().number("/tutorialStep"), 0);
    EXPECT_TRUE(server().has("/tasks/claimed/1"));
    EXPECT_FALSE(game().sees("CPilotManager"));
    expectAgreement();
}

// Where a game closed at `closeAt` takes the tutorial up again: a screen of the opening story, or the first overlay.
// A number closes the game as soon as the server has stored that step, which may be in mid-fight; "8/0" closes it at
// that overlay, for the steps that the server never hears of and the town works out again. The last guided fight
// is not stored until the tutorial ends, so it is fought again.
struct Resumption {
    std::string closeAt;
    std::string resumesAt;

    friend void PrintTo(const Resumption& resumption, std::ostream* out) { *out << resumption.closeAt; }
};

bool isOverlay(const std::string& place) {
    return place.find('/') != std::string::npos;
}

class Interrupted : public Guided, public testing::WithParamInterface<Resumption> {};

TEST_P(Interrupted, TheTutorialGoesOnAfterARestart) {
    const std::string& closeAt = GetParam().closeAt;
    const std::string& resumesAt = GetParam().resumesAt;
    start();
    if (!isRestarted()) {
        makeARole();
        followUntil([&] {
            return isOverlay(closeAt) ? game().sees(closeAt) : server().number("/tutorialStep") >= std::stoi(closeAt);
        });
        return restartThisTest();
    }
    logIn();
    if (!isOverlay(resumesAt)) {
        EXPECT_TRUE(game().sees(resumesAt)) << stage::tree();
    }
    const std::string met = followUntil(tutorialIsOver);
    if (isOverlay(resumesAt)) {
        EXPECT_THAT(met, testing::StartsWith(resumesAt + ' '));
    }
    EXPECT_THAT(met, testing::EndsWith("16/0 16/1"));
    EXPECT_EQ(server().number("/tutorialStep"), 0);
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(At, Interrupted,
                         testing::Values(Resumption{"1", "CDialogue"}, Resumption{"2", "COpenFightLayer"},
                                         Resumption{"3", "CDialogue"}, Resumption{"4", "CXuMiBeadPilot"},
                                         Resumption{"5", "CXuMiBeadPilot"}, Resumption{"6", "6/0"},
                                         Resumption{"7", "7/0"}, Resumption{"8/0", "8/0"}, Resumption{"9/0", "9/0"},
                                         Resumption{"10", "10/0"}, Resumption{"11/1", "11/0"},
                                         Resumption{"12/0", "12/0"}, Resumption{"13", "13/0"},
                                         Resumption{"14/0", "14/0"}, Resumption{"15", "15/0"},
                                         Resumption{"16/0", "15/0"}));

TEST_F(Guided, TheBeadsClosingTalkTagsItsPartsAndTheGuideFacesTheOtherWay) {
    using Bead = CXuMiBeadPilot;
    start();
    server().prepareRole();
    server().patch(R"({"tutorialStep": 5})");
    logIn();
    const Node* pilot = game().until("CXuMiBeadPilot");
    game().wait(1.5f);
    const Node* roleTalk = pilot->getChildByTag(Bead::kRoleTalkTag);
    ASSERT_NE(roleTalk, nullptr);
    EXPECT_EQ(roleTalk->getChildByTag(Bead::kRoleBoxTag)->describe(), "guide/msgbox.png");
    EXPECT_EQ(roleTalk->getChildByTag<Label>(Bead::kRoleTextTag)->getString(), text("OPENXUMITALK2"));
    EXPECT_NE(roleTalk->getChildByTag(Bead::kRoleTag), nullptr);

    for (const char* key : {"PILOT27", "OPENXUMITALK"}) {
        game().tap(kWindowCentre);
        EXPECT_EQ(pilot->getChildByTag(Bead::kRoleTalkTag), nullptr);
        const auto count = [pilot](int tag) {
            return std::ranges::count_if(pilot->getChildren(),
                                         [tag](const Ref<Node>& child) { return child->getTag() == tag; });
        };
        for (const int tag : {Bead::kGuideTag, Bead::kGuideBoxTag}) {
            EXPECT_EQ(count(tag), 1) << key;
            EXPECT_EQ(pilot->getChildByTag(tag)->getScaleX(), -1) << key;
        }
        EXPECT_EQ(count(Bead::kGuideTextTag), 1) << key;
        EXPECT_EQ(pilot->getChildByTag<Label>(Bead::kGuideTextTag)->getString(), text(key));
    }
}

TEST_F(Guided, TheFriendGuideLeadsFromTheTownToAGift) {
    start();
    server().prepareRole();
    server().patch(R"({"tutorialStep": 0, "level": 8, "guideState": 0, "friends": {"list": []}})");
    logIn();
    EXPECT_EQ(followUntil([] { return player().guideState == GuideState::FriendsDone; }), "80/0 80/1 80/2 80/3 80/4");
    EXPECT_EQ(server().number("/guideState"), 82);
    expectAgreement();
}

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

// A player whose last win opened a building, and who taps what its light hints point at.
class Hinted : public Journey {
protected:
    // Wins the first stage with the last experience that `level` needs, and goes back to the town through the
    // level-up and the new building.
    void reachLevel(int level) {
        const int before = level - 1;
        const int lacking = 10 * before * (before + 4) - 1;  // as the server counts it
        enterTown([&] {
            server().patch(
                strFormat(R"({"level": %d, "exp": %d, "tutorialStep": 0, "guideState": 86})", before, lacking));
        });
        scene().setFightModele(FightMode::Automatic);
        openFunction(game(), TownId::Fight);
        game().tap("scene/areaName1000.png");
        game().until("CTollgateListLayer");
        game().tap("ui/zhan.png");
        game().until("CFightSummary", 300);
        game().tap("@P_QUEDING");
        game().until("CCPlayerUpLv");
        game().tap("@P_QUEDING");
        game().until("CAddNewFun");
        game().tap("@SS_KAIQI");
        game().untilGone("CAddNewFun");
        EXPECT_EQ(player().level, level);
    }

    // That the light hint shows its step with its words, lets the screen be used, and rings what `target` names;
    // then taps the ring.
    void followHint(const std::string& step, std::string_view target) {
        game().wait(1);
        CPilotManager* overlay = scene().getPilotManager();
        ASSERT_TRUE(overlay && overlay->describe() == step) << "no hint " << step << "\n" << stage::tree();
        picture("hint-" + step.substr(0, step.find('/')) + "-" + step.substr(step.find('/') + 1));
        EXPECT_FALSE(overlay->swallows());
        EXPECT_NE(stage::find(withLineBreaks(overlay->step()->description, CPilotManager::kMostLineBreaks), overlay),
                  nullptr)
            << step;
        const Point ring = ringOf(*overlay).value();
        const Node* ringed = stage::find(target);
        ASSERT_NE(ringed, nullptr) << target << "\n" << stage::tree();
        EXPECT_TRUE(ringed->worldBox().contains(ring))
            << step << " rings " << ring.x << "," << ring.y << ", not " << target;
        game().tap(ring);
    }
};

TEST_F(Hinted, TheMineThatALevelOpensIsPointedOutUpToItsPits) {
    reachLevel(9);
    followHint("2003/0", "building2003.png");
    game().tap("mining.png");
    game().until("COreUI");
    followHint("2003/1", "@KMCJ_KS#1");
    EXPECT_EQ(scene().getPilotManager(), nullptr);
}

TEST_F(Hinted, ThePavilionThatALevelOpensIsPointedOutUpToItsHarvest) {
    reachLevel(13);
    followHint("2006/0", "building2006.png");
    followHint("2006/1", "empowerment.png");
    game().untilTrue([] { return scene().getPilotManager()->describe() == "2006/2"; }, "the end of the charge");
    followHint("2006/2", "building2006.png");  // where the charge button comes out again
    followHint("2006/3", "harvest.png");
    game().until("CGiftBag");
    EXPECT_EQ(scene().getPilotManager(), nullptr);
    EXPECT_EQ(server().number("/tree/charges"), 0);
}

}  // namespace
}  // namespace tavik
