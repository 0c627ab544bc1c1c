// The edition with the game's own accounts.

#include <gmock/gmock.h>

#include "core/Md5.h"
#include "engine/Lasting.h"
#include "engine/Settings.h"
#include "login/Login.h"
#include "login/LoginAccount.h"
#include "net/NetMsgPanel.h"
#include "support/Journey.h"
#include "support/ScriptedHost.h"
#include "support/Tags.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The 32 digits are upper case, and the requests below carry them in a field of 33 bytes.
const std::string kDigest = "E10ADC3949BA59ABBE56E057F20F883E";  // of "123456"

// Plays sign-up, login and password change against a sample server, checking the request bytes and
// the account left in the settings. The helpers build on each other: openLoginPanel() taps the
// account name that signUp() leaves on screen.
class OwnAccounts : public Journey {
protected:
    OwnAccounts() {
        // The host's code has to be set before start(), which receives the host's address.
        m_host.code = kOwnAccounts;
        start({.server = SampleServerOptions{.veteran = true}, .host = &m_host});
    }

    // Replaces the text of the nth box.
    void fill(int box, std::string_view typed) {
        // The number after # picks the nth match and counts from 1, as submit() does.
        game().tap("ui/propertyBg1.png#" + std::to_string(box));
        // A box takes 32 bytes, so 32 backspaces empty it whatever it held.
        for (int letter = 0; letter < 32; ++letter) {
            keyboard::backspace();
        }
        game().type(typed);
    }

    void submit(std::initializer_list<std::string_view> boxes, std::string_view button) {
        int box = 0;
        for (const std::string_view typed : boxes) {
            fill(++box, typed);
        }
        // Earlier requests are dropped just before the tap, so the next takeRequests() holds what
        // this button caused.
        server().takeRequests();
        game().tap(button);
    }

    void chooseFromMenu(std::string_view button) {
        game().until("CStartGameMenu");
        game().tap(button);
    }

    void signUp() {
        chooseFromMenu("@CREATE");
        submit({"mei@tavik", "123456"}, "@LOGIN");
    }

    void openLoginPanel() {
        game().tap("mei@tavik");
        game().until("CLoginAccount");
        game().wait(0.5f);
    }

    // Flag 1 goes with a registered account. The guest test below expects 2 for a guest, whose
    // digest is under pwdLocal, and -1 when no account could be made.
    static void expectSaved(const std::string& account, const std::string& digest) {
        EXPECT_EQ(settings().getInteger("flag"), 1);
        EXPECT_EQ(settings().getString("account"), account);
        EXPECT_EQ(settings().getString("pwd"), digest);
    }

    // As a member this is initialised before the constructor's body runs, so the body can already
    // set its code and pass it on.
    ScriptedHost& m_host = lasting<ScriptedHost>();
};

TEST_F(OwnAccounts, ANewAccountIsLoggedInByItselfAfterARestart) {
    game().until("CStartGameMenu");
    game().wait(1);
    picture("login-menu");
    // The panels sit directly under the login scene, each at its own tag: the menu at 6, the login
    // at 2, the sign-up at 1, the password change at 3 and the server list at 4.
    expectTags(&loginScene(), {{{6}, "CStartGameMenu"}});
    signUp();
    // After 03F7 the first byte tells the request: 01 logs in, 02 creates and 03 changes the
    // password. The second is 02 when a panel's button sent it and 01 when the game did so without
    // one.
    EXPECT_THAT(server().takeRequests(), ElementsAre(hexBytes("03F7 02 02 'mei@tavik'20 '" + kDigest + "'33")));
    expectSaved("mei@tavik", kDigest);
    server().prepareRole();
    logIn();
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("03FA 0001 'mei@tavik'20"));

    const std::string printed = console() + restartAndPlay("until mei@tavik\nuntil ui/startgame.png\n");
    EXPECT_THAT(server().takeRequests(), ElementsAre(hexBytes("03F7 01 01 'mei@tavik'20 '" + kDigest + "'33")));
    // Neither the password, its digest, the check id nor the device text may turn up in the
    // console output, before or after the restart.
    for (const std::string& secret : {std::string("123456"), kDigest, login().getCheckId(), *m_host.deviceText}) {
        EXPECT_THAT(printed, Not(HasSubstr(secret)));
    }
}

TEST_F(OwnAccounts, ASavedPairThatIsRefusedOpensTheLoginPanelWithTheReason) {
    // The pair goes straight into the saved account, so the game's own login tries it and no panel
    // has been filled in.
    login().writeAccountPwd({"nobody@tavik", kDigest}, SavedAccount::Registered);
    game().until("CLoginAccount");
    EXPECT_TRUE(game().sees("@E_ACCOUNTERROR"));
    game().wait(1);
    picture("login-account");

    server().takeRequests();
    game().tap("@RETURN");
    EXPECT_THAT(server().takeRequests(), IsEmpty()) << "there is no login to return to";
}

TEST_F(OwnAccounts, RefusalsLeaveTheSavedAccountAsItWas) {
    signUp();
    openLoginPanel();
    // The account box stays as the panel filled it. The digest expected below is that of 654321
    // alone, so whatever stood in the password box must give way to the typing.
    game().tap("ui/propertyBg1.png#2");
    game().type("654321");
    server().takeRequests();
    game().tap("@START");
    EXPECT_THAT(server().takeRequests(),
                ElementsAre(hexBytes("03F7 01 02 'mei@tavik'20 '" + Md502x16("654321") + "'33")));
    EXPECT_TRUE(game().sees("@E_PWDERROR"));
    expectSaved("mei@tavik", kDigest);

    expectTags(&loginScene(), {{{2}, "CLoginAccount"}});
    game().tap("@CREATE");
    game().until("CCreateAccount");
    expectTags(&loginScene(), {{{1}, "CCreateAccount"}});
    submit({"mei@tavik", "another"}, "@LOGIN");
    EXPECT_TRUE(game().sees("@E_ACCOUNTUSED"));
    expectSaved("mei@tavik", kDigest);

    // Back on the login panel nothing is retyped. Hashing the saved digest a second time would get
    // this login refused.
    game().tap("@RETURN");
    game().tap("@START");
    EXPECT_TRUE(game().sees("CStartGame")) << "the saved digest goes out as it is";
}

TEST_F(OwnAccounts, BadInputIsNamedAndNothingIsSent) {
    // Each row passes the checks before its own: "梅" fails for want of an @, "@" alone gets as far
    // as the missing password, and five letters are too short.
    const struct {
        const char* account;
        const char* password;
        const char* prompt;
    } cases[] = {{"", "123456", "@E_NOACCOUNT"},
                 {"梅", "123456", "@E_EMAILERROR"},
                 {"@", "", "@E_NOPWD"},
                 {"@", "12345", "@E_SHOTPWD"}};
    chooseFromMenu("@T_LOGIN_ACCOUNT");
    submit({"", "x"}, "@START");
    EXPECT_TRUE(game().sees("@E_NOACCOUNT"));
    submit({"x", ""}, "@START");
    EXPECT_TRUE(game().sees("@E_NOPWD"));
    game().tap("@CREATE");
    game().until("CCreateAccount");
    for (const auto& [account, password, prompt] : cases) {
        submit({account, password}, "@LOGIN");
        EXPECT_TRUE(game().sees(prompt)) << prompt;
        EXPECT_THAT(server().takeRequests(), IsEmpty());
    }

    // The box takes 32 bytes and the wire 20, which here end inside a character.
    submit({"@提灯的人走过长夜iiiiiiiiiiiiiiii", "灯火"}, "@LOGIN");
    EXPECT_TRUE(game().sees("CStartGame"));
    // The saved account keeps the box's full 32 bytes: 1 for the @, 8 characters of 3 bytes and 7
    // letters. The password of two characters passes the length check because it counts as 6
    // bytes.
    expectSaved("@提灯的人走过长夜iiiiiii", Md502x16("灯火"));
}

TEST_F(OwnAccounts, AQuickStartSuggestsAnAccount) {
    chooseFromMenu("@T_QUICKLOGIN");
    // The first box is left alone, since the panel has already put a guest name in it.
    fill(2, "123456");
    picture("login-create");
    game().tap("@LOGIN");
    EXPECT_TRUE(game().until("guest*@tavik"));
    EXPECT_TRUE(game().sees("CStartGame"));
}

TEST_F(OwnAccounts, TheServerCanOrderAGuestAccountOfADeviceThatHasAName) {
    game().until("CStartGameMenu");
    m_host.deviceText = "";
    server().push(hexBytes("03F8 00 01 02"));
    game().until("@R_Connect");
    // Without a device name there is nothing to build an account from, so the order is answered
    // with a message and no request.
    EXPECT_THAT(server().takeRequests(), IsEmpty());
    EXPECT_EQ(settings().getInteger("flag"), -1);

    m_host.deviceText = "aa:bb";
    server().push(hexBytes("03F8 00 01 03"));
    game().until("CStartGame");
    // The game makes up the guest's password itself, so the test has to read the digest back from
    // the settings.
    const std::string digest = settings().getString("pwdLocal");
    EXPECT_THAT(server().takeRequests(), ElementsAre(hexBytes("03F7 02 01 'aa:bb@'20 '" + digest + "'33")));
    EXPECT_EQ(settings().getInteger("flag"), 2);

    // The quick login must reuse the stored pair and log in (01) instead of creating a second
    // guest (02).
    CLoginAccount::_callbackQuickLogin();
    game().settle();
    EXPECT_THAT(server().takeRequests(), ElementsAre(hexBytes("03F7 01 01 'aa:bb@'20 '" + digest + "'33")));
}

TEST_F(OwnAccounts, ANewPasswordIsSavedOnlyOnceItIsAccepted) {
    signUp();
    openLoginPanel();
    loginScene().getLoginAccount()->_callbackAlterPwd();
    game().until("CAlterPwd");
    game().wait(1);
    picture("login-password");
    expectTags(&loginScene(), {{{3}, "CAlterPwd"}});
    submit({"mei@tavik", "123456", "lantern", "lanterm"}, "@ALTER");
    EXPECT_TRUE(game().sees("@E_CHECKPWDERROR"));
    // This refusal comes from the client, which compares the typed pair with the saved one. A
    // request sent here would show up in the check below, which allows exactly one.
    submit({"lin@tavik", "123456", "lantern", "lantern"}, "@ALTER");
    EXPECT_TRUE(game().sees("@E_PWDERROR"));

    fill(1, "mei@tavik");
    game().tap("@ALTER");
    EXPECT_THAT(server().takeRequests(),
                ElementsAre(hexBytes("03F7 03 02 'mei@tavik'20 '" + kDigest + "'33 '" + Md502x16("lantern") + "'33")));
    expectSaved("mei@tavik", Md502x16("lantern"));

    // As if the password had been changed on another device meanwhile.
    login().writeAccountPwd({"mei@tavik", kDigest}, SavedAccount::Registered);
    loginScene().replaceAlterPwd();
    // The old password matches the saved digest again, so the client lets it through. The server
    // already holds "lantern" and refuses, and the saved digest must stay.
    submit({"mei@tavik", "123456", "third time", "third time"}, "@ALTER");
    EXPECT_TRUE(game().sees("@E_PWDERROR"));
    expectSaved("mei@tavik", kDigest);
}

TEST_F(OwnAccounts, ReconnectingLeadsThroughANewServerListBackIntoTheGame) {
    signUp();
    server().prepareRole();
    logIn();
    // Kept to compare addresses, and not followed once the scene has been replaced.
    const CLoginScene* first = &loginScene();
    server().drop();
    dynamic_cast<CNetMsgPanel&>(*game().until("CNetMsgPanel")).btnReconnect();

    game().until("CServerListPanel");
    EXPECT_NE(&loginScene(), first);
    expectTags(&loginScene(), {{{4}, "CServerListPanel"}});
    // No account is typed again: the new list leads straight on into the game.
    game().tap("@START");
    finishLoading();
    expectAgreement();
}

}  // namespace
}  // namespace tavik
