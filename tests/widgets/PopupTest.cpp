/*
 * Takes the shared popups through their life in a scene: asked for, shown, tapped, timed out and
 * freed. Several are reached through static instance and current functions, so a second request
 * can meet a popup that is still up, and freeInstance ends it early. Time moves on through pass, a
 * counting button underneath tells whether a tap was swallowed, and weak pointers tell whether a
 * closed popup was really destroyed.
 */
#include "cards/CardSeparatePopup.h"
#include "core/Game.h"
#include "data/User.h"
#include "drive/Stage.h"
#include "events/GiftBag.h"
#include "net/Connecter.h"
#include "support/PackWithout.h"
#include "support/Tags.h"
#include "widgets/ExceptionLayer.h"
#include "widgets/FlipFrame.h"
#include "widgets/FlipFrameBase.h"
#include "widgets/GetItemsTipsLayer.h"
#include "widgets/MsgLayer.h"
#include "widgets/ProcessLayer.h"
#include "widgets/PromptBoxLayer.h"
#include "widgets/TipsLayer.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

using Prompt = WidgetTest;
using WaitSpinner = WidgetTest;
using Popup = WidgetTest;

TEST_F(Prompt, RisesTwiceBlocksNothingAndGoes) {
    addCounter();
    prompt("first");
    pass(0.5f);
    CPromptBoxLayer::instance4("third row", 3);
    // Row 5 does not exist, so this request must show nothing and leave the other prompts alone.
    CPromptBoxLayer::instance4("no row", 5);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown("first")->getPosition(), Point(480, 540));
    EXPECT_EQ(shown("third row")->getPosition(), Point(480, 335));
    EXPECT_FALSE(shown("no row"));

    pass(1);
    EXPECT_EQ(shown("first")->getPosition(), Point(480, 605));
    // The first prompt is now 1.7 s old and gone, while the third row started 0.5 s later and is
    // still up until it is freed.
    pass(0.2f);
    EXPECT_FALSE(shown("first"));
    EXPECT_TRUE(shown("third row"));
    CPromptBoxLayer::freeInstance();
    EXPECT_FALSE(shown("third row"));
}

TEST(PopupsWithoutAScene, LeaveNothingDangling) {
    // The second round repeats the requests after the first popups were destroyed, so a stale
    // pointer kept from round one would show up here.
    for (int frame = 0; frame < 2; ++frame) {
        prompt("unseen");
        CExceptionLayer::instance("unseen");
        drainPool();
        EXPECT_FALSE(CPromptBoxLayer::current());
        EXPECT_FALSE(CExceptionLayer::current());
    }
}

TEST_F(WaitSpinner, BlocksTouchesUntilItIsFreedAndThenNeverTimesOut) {
    // Lower numbers take touches first, so the spinner has to stand ahead of even -131 to keep
    // this button from clicking.
    addCounter(-131);
    CProcessLayer::instance();
    pass(14.9f);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 0);

    // Rotation is kept as whole degrees within one turn: 725.6 would become 5. The next spinner
    // has to start from that angle, so the picture does not jump.
    const int degrees = static_cast<int>(shown("ui/dragon.png")->getRotation()) % 360;
    CProcessLayer::freeInstance();
    // This runs past the fifteen seconds counted from the request. The connection staying open
    // shows that freeing the spinner also ended its timeout.
    pass(1);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(CGame::Get()->GetConnecter()->traffic().open);

    CProcessLayer::instance();
    EXPECT_EQ(shown("ui/dragon.png")->getRotation(), degrees);
}

TEST_F(WaitSpinner, GivesUpFifteenSecondsAfterTheFirstRequest) {
    CProcessLayer::instance();
    pass(10);
    // A repeated request does not restart the wait: 10 s and 5.1 s add up to 15.1 s, past the
    // limit counted from the first one.
    CProcessLayer::instance();
    pass(5.1f);
    EXPECT_FALSE(CProcessLayer::current());
    EXPECT_FALSE(CGame::Get()->GetConnecter()->traffic().open);
    EXPECT_TRUE(shown(text("R_Connect")));
}

TEST_F(Popup, AFrameIsModalUntilItHasShrunkAway) {
    // At -129 the counter comes just after the frame's -130, so it gets a touch when the frame
    // lets it go.
    addCounter(-129);
    const Weak<CFlipFrameBase> popup = createNode<CFlipFrameBase>();
    popup->setPriority(-130);
    popup->flipFrameType(FrameType::Small);
    scene().addChild(popup);
    pass(0.5f);

    tap({480, 190});
    // The tap above starts the closing. After 0.25 s the shrinking frame must still swallow
    // touches, and 0.1 s later it is destroyed.
    pass(0.25f);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 0);
    pass(0.1f);
    EXPECT_FALSE(popup);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Popup, TheMessageBoxReportsAnAnswerButNotItsCloseButton) {
    struct Answers : CCMsgLayerDelegate {
        void MsgLayerDelegate(BTNSEL_TYPE_TAG button, int value) override { heard.emplace_back(button, value); }
        std::vector<std::pair<BTNSEL_TYPE_TAG, int>> heard;
    } answers;
    int value = 0;
    // The offsets from the window centre are those of confirm, cancel and the close button. The
    // third round closes the box too, but its value 3 must not reach the delegate.
    for (const Point button : {Point{120, -110}, Point{-120, -110}, Point{215, 147}}) {
        CCMsgLayer::instance({.title = "Kept"});
        // This request gives no title, and the one from the request before it must still be on
        // show.
        CCMsgLayer::instance(
            {.type = CCMSG_TYPE_TAG::ConfirmOrCancel, .closeButton = true, .value = ++value, .delegate = &answers});
        EXPECT_TRUE(shown("Kept"));
        tap(kWindowCentre + button);
        EXPECT_FALSE(CCMsgLayer::current());
    }
    const decltype(answers.heard) expected{{BTNSEL_TYPE_TAG::Confirm, 1}, {BTNSEL_TYPE_TAG::Cancel, 2}};
    EXPECT_EQ(answers.heard, expected);
}

TEST_F(Popup, TheResultPopupClosesEvenUnderTheSpinnerAndMovesOnlyItsOwnGuideOn) {
    // Closing the popup moves the guide from HolyMonster to HolyAltar; any other step, such as
    // HolyOpened, must be left as it was.
    for (const auto& [before, after] : {std::pair{GuideState::HolyOpened, GuideState::HolyOpened},
                                        {GuideState::HolyMonster, GuideState::HolyAltar}}) {
        player().guideState = before;
        const Weak<CFlipFrame> popup = place(&scene(), CFlipFrame::create());
        CProcessLayer::instance();
        pass(0.5f);
        // The caption's place on screen is used to hit the button, which must answer although the
        // spinner was raised after the popup.
        tap(shown(text("P_QUEDING"))->worldBox().centre());
        pass(0.4f);
        EXPECT_FALSE(popup);
        EXPECT_EQ(player().guideState, after);
    }
}

// Without its panel picture a popup is a shade: nothing that would sit on the panel floats on it, and nothing closes
// it.
TEST_F(Popup, WithoutItsPanelShowsOnlyTheShade) {
    const PackWithout pack{"ui/tipsBg.png"};
    pack.use();
    // A texture that is already loaded could still be used although the pack lacks its file, so it
    // is dropped as well.
    textures::drop("ui/tipsBg.png");
    addCounter();
    // Tries three ways out: a tap on the centre, a tap where the button would be without a panel,
    // and the Back key. None may reach the counter, and the caller then checks that the popup is
    // still there.
    const auto expectStuck = [this](std::initializer_list<std::string> absent, Point tapped) {
        pass(1);
        for (const std::string& words : absent) {
            EXPECT_FALSE(shown(words)) << words;
        }
        EXPECT_FALSE(shown(text("P_QUEDING")));
        tap(kWindowCentre);
        tap(tapped);
        keys().press(Key::Back);
        pass(1);
        EXPECT_EQ(clicks, 0);
    };

    const Weak<CFlipFrame> result = place(&scene(), CFlipFrame::create(), {}, {.z = 10});
    result->loadUi("Composed", "A holy monster", "Level 2");
    expectStuck({"Composed", "A holy monster", "Level 2"}, {480, 75});
    ASSERT_TRUE(result);
    result->removeFromParent();

    const Weak<CCardSeparatePopup> gains = place(
        &scene(), createNode<CCardSeparatePopup>(std::vector<ARTICLEDATA>{{.goodsId = 2000, .name = "Mooncake"}}));
    pass(2);
    expectStuck({"Mooncake"}, {746, 357});  // its button, measured from a panel of no size
    ASSERT_TRUE(gains);
    gains->removeFromParent();

    // The items-obtained popup has its shade only with its background: without it, it shows nothing and holds
    // nothing up.
    CGiftBag::giftBagPush({.kind = ItemKind::Coins, .name = "Coins", .iconFile = "jinbi.png", .count = 5});
    scene().replaceGiftBag();
    pass(1);
    ASSERT_TRUE(stage::find("CGiftBag"));
    EXPECT_FALSE(stage::find("ColourLayer", stage::find("CGiftBag")));
    EXPECT_FALSE(shown("Coins"));
    tap(kWindowCentre + Point{265, 255});  // the icon, measured from a panel of no size
    tap(kWindowCentre);
    // Of the two taps, the one at the centre reaches the counter and the one at the icon's place
    // opens no tip.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stage::find("CTipsForProps"));
}

TEST_F(Popup, TheToolkitsPopupsCarryTheirTags) {
    CCMsgLayer::instance({.type = CCMSG_TYPE_TAG::ConfirmOrCancel, .closeButton = true});
    expectTags(CCMsgLayer::current(), {{{100, 1000003}, text("P_QUEDING")},
                                       {{100, 1000002}, "ui/buttonGreen1.png"},
                                       {{101, 1000003}, text("P_QUXIAO")},
                                       {{102}, "CCButton"}});
    CCMsgLayer::freeInstance();

    CProcessLayer::instance();
    expectTags(CProcessLayer::current(), {{{1988}, "ui/dragon.png"}});
    CProcessLayer::freeInstance();

    prompt("Saved");
    Node* box = shown("ui/loadbg.png");
    expectTags(box, {{{0}, "ui/corner.png"}, {{1}, "ui/corner.png"}, {{2}, "ui/corner.png"}, {{3}, "ui/corner.png"}});
    ASSERT_TRUE(box);
    // Clockwise from the top right of the 480 x 70 box, over it.
    const Point in = sizeOf(box->getChildByTag(0)).centre() + Point{8, 8};
    const Point corners[] = {{480 - in.x, 70 - in.y}, {480 - in.x, in.y}, {in.x, in.y}, {in.x, 70 - in.y}};
    for (int tag = 0; tag < 4; ++tag) {
        EXPECT_EQ(box->getChildByTag(tag)->getPosition(), corners[tag]) << tag;
        EXPECT_EQ(box->getChildByTag(tag)->getZOrder(), 1) << tag;
    }

    const Weak<CFlipFrame> result = place(&scene(), CFlipFrame::create());
    expectTags(result, {{{0}, "ColourLayer"}, {{1}, "ui/tipsBg.png"}});
    CExceptionLayer::instance("Notice");
    expectTags(CExceptionLayer::current(), {{{0}, "ColourLayer"}, {{1}, "ui/tipsBg.png"}});
    for (const Node* popup :
         {static_cast<const Node*>(result.get()), static_cast<const Node*>(CExceptionLayer::current())}) {
        // The panel has to be drawn above the shade, so its order is 2 against 1.
        EXPECT_EQ(std::pair(popup->getChildByTag(0)->getZOrder(), popup->getChildByTag(1)->getZOrder()),
                  std::pair(1, 2));
    }
}

TEST_F(Popup, AskingTwiceShowsOne) {
    CExceptionLayer::instance("first");
    CExceptionLayer::instance("second");
    CGetItemsTipsLayer::instance();
    CGetItemsTipsLayer::instance();
    // Four requests for two kinds of popup leave two children; the repeated notice takes over the
    // newer text.
    EXPECT_EQ(scene().getChildren().size(), 2u);
    EXPECT_FALSE(shown("first"));
    EXPECT_TRUE(shown("second"));
}

TEST_F(Popup, ATipGoesAfterItsTimeOrWithATouch) {
    addCounter();
    CCTipsLayer::instance("note", {}, nullptr, 1);
    pass(1.1f);
    EXPECT_FALSE(shown("note"));
    CCTipsLayer::instance("note", {}, nullptr, 1);
    // The touch that dismisses the tip is used up by it, so the counter beneath stays at 0.
    tap(kWindowCentre);
    EXPECT_FALSE(shown("note"));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tavik
