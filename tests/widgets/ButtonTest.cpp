/*
 * Drives buttons with raw touches and checks when a press becomes a click. Most tests start from
 * addCounter, whose button sits at the window centre and raises clicks, so the count tells whether
 * a touch got through.
 */
#include "engine/Notifications.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

using Button = WidgetTest;

TEST_F(Button, ClicksOnAReleaseInsideAndAnnouncesIt) {
    CCButton* button = addCounter();
    int announced = 0;
    notifications::observe(button, CCButton::kClickNotification, [&] { ++announced; });

    // This is 71 across from the centre at 480, just inside the half width of 72; the miss at 553
    // in the next test is 73 across.
    touches().began({551, 354});
    EXPECT_TRUE(shown("ui/buttonGreen2.png"));
    touches().ended({551, 354});
    EXPECT_FALSE(shown("ui/buttonGreen2.png"));
    // With its music off the button still clicks but posts no notification, hence two clicks and
    // one announcement.
    button->setClickMusic(false);
    tap(kWindowCentre);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(announced, 1);
}

TEST_F(Button, DoesNotClickWhenMissedLeftDisabledOrHidden) {
    CCButton* button = addCounter();
    tap({553, 320});
    drag({kWindowCentre, {600, 320}, kWindowCentre});

    touches().began(kWindowCentre);
    // Disabling in the middle of a press cancels it, so the later release must not click.
    button->setDisable(true);
    touches().moved({600, 320});
    touches().ended(kWindowCentre);
    tap(kWindowCentre);
    EXPECT_TRUE(button->isDisabled());

    button->setDisable(false);
    // The button itself stays visible here; a hidden parent is enough to keep touches from it.
    place(&scene(), make<Node>(), {}, {.visible = false})->addChild(button);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, GrowsWithoutAPressedPictureAndItsAreaGrowsTwice) {
    CCButton* button = place(&scene(), getButton({kGreenButton.normal}, [] {}), kWindowCentre);
    touches().began(kWindowCentre);
    touches().moved({480 + 86, 320});  // 72 x 1.1 x 1.1 = 87.1
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    touches().moved({480 + 88, 320});
    EXPECT_FLOAT_EQ(button->getScale(), 1);
}

TEST_F(Button, ShowsTheTitleOfItsState) {
    CCButton* button = getButton(kGreenAshButton, [] {}, {.caption = "Claim"});
    button->setTitleForState("Claimed", ButtonState::Disabled);
    EXPECT_EQ(button->caption()->getString(), "Claim");
    button->setDisable(true);
    EXPECT_EQ(button->caption()->getString(), "Claimed");
}

TEST_F(Button, TheLowerPriorityNumberTakesTheTouch) {
    bool behind = false;
    CCButton* first = addCounter(5);
    place(&scene(), getButton(kRedButton, [&] { behind = true; }, {.priority = 4}), kWindowCentre);
    // Going from 5 to 3 passes the rival's 4 after both are placed, so a changed priority must
    // take effect on buttons already on screen.
    first->setButtonPriority(3);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(behind);
}

TEST_F(Button, MayDestroyItsScreenAndGoOn) {
    const Weak<Node> screen = place(&scene(), plainLayer());
    const auto close = [&](CCButton* sender) {
        // The callback removes its own screen and then replaces itself, yet goes on using the
        // sender and the screen. Both must outlive the call: id 7 plus one child gives 8, and the
        // screen is gone once the tap is over.
        screen->removeFromParent();
        sender->setOnClick({});
        clicks = sender->getId() + static_cast<int>(screen->getChildren().size());
    };
    place(screen, getButton(kGreenButton, close, {.id = 7}), kWindowCentre);
    pass(0.1f);
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 8);
    EXPECT_FALSE(screen);
}

TEST_F(Button, RepeatsInPlaceOfAClickWhenHeld) {
    addCounter()->setRepeats(true);
    // Half a second still ends as a click. At 0.9 s the hold has already replaced the click but no
    // repeat has come, so nothing is counted. At 1.5 s there are three calls.
    for (const auto& [seconds, calls] : {std::pair{0.5f, 1}, {0.9f, 0}, {1.5f, 3}}) {
        clicks = 0;
        touches().began(kWindowCentre);
        pass(seconds);
        touches().ended(kWindowCentre);
        pass(0.1f);
        EXPECT_EQ(clicks, calls) << seconds;
    }
}

}  // namespace
}  // namespace tavik
