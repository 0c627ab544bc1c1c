/*
 * Types into the input form through a simulated keyboard and compares what it stores with what it
 * shows. The fixture opens the keyboard before each test, so typing can start at once. Lengths are
 * counted in UTF-8 bytes, both for the limit and for the stars of a password.
 */
#include "widgets/InputForm.h"

#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

class InputBox : public WidgetTest {
protected:
    // Members are initialised before this body runs, so the form is already in the scene when the
    // tap opens its keyboard.
    InputBox() { tap({629, 352}); }

    Ref<CInputForm> form = place(&scene(), CInputForm::create(), kWindowCentre);
};

TEST_F(InputBox, ReturnEndsTheInputAndATapOutsideOnlyClosesTheKeyboard) {
    EXPECT_TRUE(keyboard::isOpen());
    tap({631, 320});
    EXPECT_FALSE(keyboard::isOpen());
    EXPECT_FALSE(form->getIsOpenIME());

    tap(kWindowCentre);
    // Return ends the input at once: the text after the newline is dropped.
    keyboard::type("ab\ncd");
    EXPECT_EQ(form->getText(), "ab");
    EXPECT_FALSE(keyboard::isOpen());
    EXPECT_TRUE(form->getIsOpenIME());

    tap(kWindowCentre);
    form->removeFromParent();
    EXPECT_FALSE(keyboard::isOpen());
}

TEST_F(InputBox, RefusesWholeWhatIsTooLongOrTooWide) {
    form->setLimitNum(4);
    // With a limit of 4 bytes, "ab" leaves room for 2. The Chinese character needs 3 and is
    // refused whole, c and d fill the rest, and e no longer fits.
    for (const char* typed : {"ab", "龙", "c", "d", "e"}) {
        keyboard::type(typed);
    }
    EXPECT_EQ(form->getText(), "abcd");

    form->setLimitNum(100);
    keyboard::type(std::string(40, 'W'));
    EXPECT_EQ(form->getText(), "abcd");
    EXPECT_TRUE(shown("abcd"));
}

TEST_F(InputBox, BackspaceTakesAWholeCharacterAndSurvivesBrokenText) {
    form->setDefaultInput("a龙");
    keyboard::backspace();
    EXPECT_EQ(form->getText(), "a");
    EXPECT_TRUE(shown("a"));
    EXPECT_FALSE(form->getIsInput());

    // These are UTF-8 continuation bytes with no lead byte, so backspace must stop at the start of
    // the text while looking for one.
    form->setDefaultInput("\x80\xBF\x80");
    keyboard::backspace();
    keyboard::backspace();
    EXPECT_EQ(form->getText(), "");
    EXPECT_TRUE(shown("<click input>"));
}

TEST_F(InputBox, APasswordShowsStarsAndOneBackspaceClearsIt) {
    form->setIsPwd(true);
    keyboard::type("a龙");
    EXPECT_TRUE(shown("****"));
    EXPECT_EQ(form->getText(), "a龙");
    keyboard::backspace();
    EXPECT_EQ(form->getText(), "");
    EXPECT_TRUE(shown("<click input>"));
}

TEST_F(InputBox, TypingReplacesASavedPasswordAndReturnKeepsIt) {
    form->setIsPwd(true);
    form->setDefaultInput("DIGEST");
    keyboard::type("\n");
    EXPECT_EQ(form->getText(), "DIGEST");
    // A saved password shows ten stars though the text has six characters, so its length is not
    // given away.
    EXPECT_TRUE(shown("**********"));
    EXPECT_FALSE(form->getIsInput());

    tap(kWindowCentre);
    keyboard::type("x");
    keyboard::type("y");
    EXPECT_EQ(form->getText(), "xy");
    EXPECT_TRUE(shown("**"));
    EXPECT_TRUE(form->getIsInput());
}

}  // namespace
}  // namespace tavik
