/*
 * Plays the task screen as a player would, through its main and daily tabs and the popups they
 * open, and compares the outcome with the local test server. Each test enters the town, with the
 * server's data patched first where a special state is needed, opens the tasks and works by taps.
 * Rewards and costs are read from the client's player, and several tests also check the server's
 * record or that nothing was sent.
 */
#include "core/Text.h"
#include "data/User.h"
#include "engine/Label.h"
#include "events/GiftBag.h"
#include "events/TaskManage.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "town/PlayerUpLv.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

class Tasks : public Journey {
protected:
    void openDaily(const std::string& patch) {
        enterTown([&] { server().patch(patch); });
        openFunction(game(), TownId::Tasks);
        game().tap("@TASK_RC");
    }

    // Opens a popup and records it, but leaves it open: the caller's next tap is the answer to it.
    void ask(std::string_view button, const std::string& name) {
        game().tap(button);
        game().wait(0.5f);
        picture("tasks-" + name);
    }
};

TEST_F(Tasks, AMainTaskIsPreviewedAndClaimedOnce) {
    enterTown();
    // Copied before anything is claimed, so that later checks measure the gain and do not depend
    // on the sample player's coins.
    const auto coins = player().coins;
    openFunction(game(), TownId::Tasks);
    ask("icon/task/2.png", "preview");
    EXPECT_EQ(stage::findAll("0/3").size(), 3u) << "two rows and the preview";
    game().tap("@PAY_ACCEPT");
    EXPECT_EQ(player().coins, coins) << "the preview takes every touch";
    game().tap("ui/closeTips1.png");
    game().untilGone("CTaskPeepAward");
    picture("tasks-main");
    const std::array tabs{"@Q_TASK", "@TASK_RC", "@TASK_FX"};
    // The badges share a parent with the tab buttons and are numbered in the order of the tabs, so
    // the index serves both lookups.
    for (int index = 0; index < std::ssize(tabs); ++index) {
        expectTags(stage::find(tabs.at(index))->getParent(),
                   {{{CTaskManage::kFirstBadgeTag + index}, "ui/newmsg.png"}});
    }

    game().tap("@PAY_ACCEPT#1");
    {
        // The popup's shade, panel, title and button carry the tags they are looked up by.
        const Node* gift = game().until("CGiftBag");
        EXPECT_NE(dynamic_cast<const ColourLayer*>(gift->getChildByTag(kShadeTag)), nullptr);
        const Node* panel = gift->getChildByTag(kPanelTag);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getChildByTag<Label>(CGiftBag::kTitleTag)->getString(), text("P_PZ_HD"));
        EXPECT_NE(panel->getChildByTag<CCButton>(CGiftBag::kConfirmTag), nullptr);
    }
    closeGift();
    EXPECT_EQ(player().coins, coins + 1000);
    // A claimed task leaves the list, which is what keeps it from being claimed again.
    EXPECT_FALSE(game().sees("Win your first fight"));
    game().tap("@TASK_FX");
    EXPECT_TRUE(game().sees("@P_GONGNENGWEIKAIFANG"));
    expectAgreement();
}

// At rest the list shows whole rows only, each goal a space after its caption.
TEST_F(Tasks, TheListAtRestShowsWholeRowsWithTheirGoalsApart) {
    enterTown();
    openFunction(game(), TownId::Tasks);
    game().until("@PAY_ACCEPT");
    Node* list = stage::find("CListView");
    expectWhole(list);
    const std::string goal = text("TASK_JD") + ":";
    expectApart(list, {{goal, text("TASK_YI") + text("SS_WANCHENG")}, {goal, "0/3"}});
}

// A tap on the main or the daily tab hides that tab's badge; the share tab keeps its own.
TEST_F(Tasks, ATapOnATabHidesItsOwnBadge) {
    enterTown();
    openFunction(game(), TownId::Tasks);
    game().until("CTaskTableview");
    // The main tab is open, and its button does nothing until another tab is.
    const std::array tabs{"@Q_TASK", "@TASK_RC", "@TASK_FX"};
    // The daily tab goes first, because the main tab's button only works once another tab is open.
    for (const int index : {1, 0, 2}) {
        Node* badge = stage::find(tabs.at(index))->getParent()->getChildByTag(CTaskManage::kFirstBadgeTag + index);
        ASSERT_NE(badge, nullptr) << tabs.at(index);
        // Shown by hand, whatever the player's tasks would give, so that hiding it can only be the
        // work of the tap.
        badge->setVisible(true);
        game().tap(tabs.at(index));
        game().wait(0.5f);
        EXPECT_EQ(badge->isVisible(), index == 2) << tabs.at(index);
    }
}

TEST_F(Tasks, AMainTaskThatRaisesTheLevelShowsTheNewLevel) {
    enterTown([&] {
        const auto level = server().number("/level");
        // One point short of the next level, so that the task's award tips it over. At level 5
        // this is 10 * 5 * 9 - 1 = 449.
        server().patch(R"({"exp": )" + std::to_string(10 * level * (level + 4) - 1) + "}");
    });
    const int level = player().level;
    openFunction(game(), TownId::Tasks);
    game().tap("@PAY_ACCEPT#1");
    const Node* popup = game().until("CCPlayerUpLv");
    EXPECT_EQ(player().level, level + 1);
    // Its parts carry the tags they are looked up by.
    using Popup = CCPlayerUpLv;
    for (const auto& [tag, picture] : {std::pair<int, const char*>{Popup::kLightTag, "ui/light.png"},
                                       {Popup::kBackgroundTag, "ui/choujiangbg.png"},
                                       {Popup::kHeadingTag, "ui/shenji.png"},
                                       {Popup::kAwardTag + 1, "ui/xianshi.png"},
                                       {Popup::kAwardTag + 3, "ui/jinbi.png"}}) {
        ASSERT_NE(popup->getChildByTag(tag), nullptr) << tag;
        EXPECT_EQ(popup->getChildByTag(tag)->describe(), picture) << tag;
    }
    EXPECT_NE(popup->getChildByTag(Popup::kPanelTag), nullptr);
    // The caption and the number are separate labels with neighbouring tags, and the number is the
    // level after the rise.
    EXPECT_EQ(popup->getChildByTag<Label>(Popup::kNewLevelTag)->getString(), text("WJ_LV") + ":");
    EXPECT_EQ(popup->getChildByTag<Label>(Popup::kNewLevelTag + 1)->getString(), std::to_string(level + 1));
    EXPECT_NE(popup->getChildByTag<CCButton>(Popup::kConfirmTag), nullptr);
    EXPECT_EQ(server().number("/level"), level + 1);
    expectAgreement();
}

TEST_F(Tasks, ADailyTaskIsStarredTakenFinishedAndClaimed) {
    // One daily task has a single star and the other all three. Four of the day's five are done,
    // so finishing one more reaches the limit.
    openDaily(R"({"premium": 35, "tasks": {"doneToday": 4, "daily": {"101": {"stars": 1}, "102": {"stars": 3}}}})");
    game().tap("ui/Explain1.png#2");
    EXPECT_TRUE(game().sees("@TASK_MXTS"));
    ask("ui/Explain1.png#1", "stars");
    game().tap("@P_MANXING");
    picture("tasks-daily");

    game().tap("ui/tick.png#1");
    // While one task is running, the other must not offer to be taken.
    EXPECT_FALSE(game().sees("ui/tick.png"));
    picture("tasks-running");
    ask("@P_FANGQ", "give-up");
    // The popup's own button has the same caption as the one that opened it. Giving up brings the
    // ticks back, so the task can be taken again.
    game().tap("@P_FANGQ");
    game().tap("ui/tick.png#1");
    ask("15", "finish");
    game().tap("Get Done");
    // All 35 gems are gone: 15 went on finishing at once, which leaves 20 for raising the stars.
    EXPECT_EQ(player().premium, 0u);

    const auto coins = player().coins;
    game().tap("@PAY_ACCEPT");
    closeGift();
    // The award is 1500 for each star, and the task was raised to three.
    EXPECT_EQ(player().coins, coins + 3 * 1500);
    EXPECT_TRUE(game().sees("5/5"));
    EXPECT_FALSE(game().sees("ui/tick.png")) << "the day's limit is reached";
    game().tap("ui/Explain1.png#2");
    EXPECT_TRUE(game().sees("@TASK_YDDSX"));
    expectAgreement();
}

TEST_F(Tasks, ARefreshIsFreeTwiceAndThenNeedsGems) {
    openDaily(R"({"premium": 9, "tasks": {"refreshes": 1}})");
    ask("@J_SHUAXIN", "free-refresh");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees("2/2"));

    ask("@J_SHUAXIN", "refresh");
    // Empties the record after the first refresh, so that the check below sees only what this tap
    // sends. With 9 gems the client must refuse by itself, keep the popup open and send nothing.
    server().takeRequests();
    game().tap("@J_SHUAXIN");
    EXPECT_TRUE(game().sees("@J_XSBZQXZQT"));
    EXPECT_TRUE(game().sees("CRefreshOrFinish"));
    EXPECT_TRUE(server().takeRequests().empty());
    expectAgreement();
}

}  // namespace
}  // namespace tavik
