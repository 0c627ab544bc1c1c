/*
 * Drives the main scene through a connected game and checks what survives a change of screen,
 * which popups may stand together and how the loading of tables proceeds. Screens are opened
 * through the scene, which keeps an entry for each known one; the tests read these entries, the
 * children of the scene and the bytes sent. Singletons such as the battle gains hold state outside
 * the scene, so tests set the fields they depend on first.
 */
#include "core/Game.h"
#include "core/SceneProcedures.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/User.h"
#include "engine/Director.h"
#include "net/NetMsgPanel.h"
#include "support/ConnectedGame.h"
#include "tables/CardMapXML.h"
#include "tables/NewPilotData.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

using GameScene = ConnectedGame;

TEST_F(GameScene, CountdownsKeepToRealSecondsAtEveryFightSpeedAndAfterIt) {
    // If the countdown ran on scaled time, 30 seconds at speed 3 would take off 90 and leave 10
    // instead of about 70. The return to 1.0 after 1.2 shows that no correction is left behind.
    for (const float timeScale : {1.0f, 1.2f, 1.0f, 2.0f, 3.0f}) {
        director().setTimeScale(timeScale);
        scene().setTreeTime(100);
        pass(30);
        EXPECT_NEAR(scene().getTreeTime(), 70, 2) << "time scale " << timeScale;
    }
    // The value is unsigned, so counting past zero would wrap to a huge number.
    scene().setTreeTime(1);
    pass(3);
    EXPECT_EQ(scene().getTreeTime(), 0u);
}

TEST_F(GameScene, CountsDownAgainAfterComingBackOnStage) {
    director().replaceScene(make<Scene>());
    pass(0.1f);
    scene().replaceThis();
    pass(1);
    scene().setTreeTime(10);
    pass(3);
    // Exactly 7 shows that one timer runs: with none the value would stay 10, and with two it
    // would be 4.
    EXPECT_EQ(scene().getTreeTime(), 7u);
}

TEST_F(GameScene, ASwitchLeavesOneScreenAndKeepsTheData) {
    // These four put a panel, the tutorial data, a waiting layer and a prompt in place, so the
    // switch has something of each sort to clear or keep.
    scene().replaceReconnect(ReconnectKind::ConnectionLost);
    scene().loadPilotData();
    CProcessLayer::instance();
    prompt("gone");

    const Layer* screen = switchTo<Layer>();

    ASSERT_EQ(scene().getChildren().size(), 1u);
    EXPECT_EQ(scene().getChildren().front(), screen);
    EXPECT_FALSE(CProcessLayer::current());
    EXPECT_FALSE(scene().getNetMsgPanel());
    EXPECT_TRUE(scene().getNewPilotData());
}

TEST_F(GameScene, AnEntryReadsNullOnceItsScreenIsGone) {
    CNetMsgPanel* panel = popUp<CNetMsgPanel>(kZReconnect, ReconnectKind::LoginTimedOut);
    EXPECT_EQ(scene().getNetMsgPanel(), panel);
    pass(0.025f);
    // The panel is removed behind the scene's back, so the entry has to notice the end of the
    // layer itself instead of keeping a dangling pointer.
    panel->removeFromParent();
    EXPECT_FALSE(scene().getNetMsgPanel());
}

TEST_F(GameScene, AScreenThatFailsIsNotShownAndLeavesTheLevelUpOwed) {
    struct Failing : Layer {
        bool init() override { return false; }
    };
    // A reference into the shared data, so the later checks see what the calls below write.
    std::uint8_t& flag = CBattleGainData::Get()->levelUp.flag;
    flag = LevelUp::kOwed;
    scene().setJumpTo(JumpTo::ImprovePanel);

    const Failing* screen = switchTo<Failing>();
    EXPECT_TRUE(scene().getChildren().empty());
    // The level-up stays owed because there was no screen to show it on, yet the pending jump is
    // used up. The next screen that opens settles the flag.
    showAfterFight(screen);
    EXPECT_EQ(flag, LevelUp::kOwed);
    EXPECT_EQ(scene().getJumpTo(), JumpTo::Nothing);

    showAfterFight(switchTo<Layer>());
    EXPECT_EQ(flag, 0);
}

TEST_F(GameScene, OnlyALevelUpFlagOfOneShowsThePopup) {
    for (const auto& [set, shown, left] : {std::tuple{1, true, 0}, {2, false, 2}, {0, false, 0}}) {
        // Without this a popup from the previous round would still count as shown.
        scene().clearScreens();
        CBattleGainData::Get()->levelUp.flag = static_cast<std::uint8_t>(set);
        scene().isUpPlayerLv();
        EXPECT_EQ(scene().getPlayerUpLv() != nullptr, shown) << set;
        EXPECT_EQ(CBattleGainData::Get()->levelUp.flag, left) << set;
    }
}

TEST_F(GameScene, TheRankingBoardsShieldTheScreenOnlyWhileTheyAreOpen) {
    int clicks = 0;
    place(&scene(), getButton(kGreenButton, [&] { ++clicks; }, {.priority = 3}), {5, 5});
    scene().replaceRankingList();
    // Opened twice on purpose: a single close must lift the whole shield, or the button below
    // would stay dead.
    scene().replaceRankingList();
    tap({5, 5});
    EXPECT_EQ(clicks, 0);
    scene().closeRankingList();
    tap({5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameScene, OneTutorialOverlayAtATimeAndTheNewestWins) {
    ASSERT_FALSE(scene().getNewPilotData());
    // The first overlay also loads the tutorial data, which was absent until now.
    scene().loadPilotUi(6, 1, false);
    ASSERT_TRUE(scene().getNewPilotData());
    EXPECT_TRUE(shown("Tap Willow Ford\nto enter it."));

    scene().loadPilotUi(6, 2, false);
    EXPECT_EQ(scene().getChildren().size(), 1u);
    EXPECT_FALSE(shown("Tap Willow Ford\nto enter it."));
    EXPECT_TRUE(shown("Tap Fight to\nstart the stage!"));
}

TEST_F(GameScene, OnlyTheKnownPaymentKindsOpenThePaymentScreen) {
    for (const PayKind kind : {PayKind::None, PayKind::Wuvb}) {
        // A valid payment screen is opened first, so the check shows that an unknown kind also
        // takes down the one already there.
        scene().replacePay(6, 0, "60 stones", "order", PayKind::Standard);
        ASSERT_TRUE(scene().getPay());
        scene().replacePay(6, 0, "60 stones", "order", kind);
        EXPECT_FALSE(scene().getPay()) << static_cast<int>(kind);
    }
}

TEST_F(GameScene, AFightWithoutTeamsDoesNotAdvanceTheTutorial) {
    player().guideStep = 2;
    scene().replaceFight(FightMode::Replay);
    EXPECT_EQ(player().guideStep, 2);
    EXPECT_EQ(sent(), Bytes{});
}

TEST_F(GameScene, TablesLoadStepByStepOnlyAfterTheDownload) {
    CGame& game = *CGame::Get();
    player().guideStep = 3;
    // Until the download is reported as finished, a call loads nothing and returns 0.
    EXPECT_EQ(game.LoadConfig(), 0);

    game.setLoadNetDataSuccess();
    // Each call does one step and returns its number, so the tables of a later step must not be
    // expected earlier: the card map is there from step 11, the tutorial data from step 22.
    for (int step = 1; step <= 23; ++step) {
        EXPECT_EQ(game.LoadConfig(), step);
        EXPECT_EQ(CCardMapXML::Get()->isLoaded(), step >= 11);
        EXPECT_EQ(scene().getNewPilotData() != nullptr, step >= 22);
    }
    game.clearData();
    EXPECT_EQ(game.LoadConfig(), 0);
}

TEST_F(GameScene, ACombinedCardThatIsCutShortIsNotStored) {
    // The message ends in the middle of the card. Both the count and the slot are checked, since a
    // half-read card must leave no trace in either.
    receive(reply(Reply::CardCombined).u16(4001).u32(0).u16(kFirstCardKey).u16(1001));
    EXPECT_EQ(player().cardCount, 0);
    EXPECT_FALSE(CUser::Get()->GetCardPackMap().find(kFirstCardKey));
}

TEST_F(GameScene, AConnectionLostWhileTablesLoadKeepsItsPanel) {
    scene().replaceLoading();
    scene().openTimerRenewFontHint();
    receive(reply(Reply::DownloadEnd));
    server.hangUp();
    pass(10);
    EXPECT_TRUE(scene().getNetMsgPanel());
    // Loading must not run to its end behind the panel.
    EXPECT_LT(CGame::Get()->GetLoadIdx(), CGame::kLoadSteps);
}

}  // namespace
}  // namespace tavik
