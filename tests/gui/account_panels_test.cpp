/*
 * Works the login and registration panels by filling fields and clicking buttons, while a local
 * HTTP peer plays the web server. A click sends a request, the peer's prepared answer decides the
 * outcome, and the tests then look at the status text, the open displays, the account name and the
 * saved login. What the peer serves must be set before the click that asks for it.
 */
#include "app/screens/screen_state.h"
#include "base/account.h"
#include "base/hosts.h"
#include "gui/gui_fixture.h"
#include "net/account/login.h"
#include "net/account/saved_login.h"
#include "support/http_peer.h"

#include <guichan/widgets/label.hpp>

namespace zv::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The peer is a member, so it is ready before the constructor body points both hosts at it.
class AccountPanels : public GuiTest {
protected:
    AccountPanels() {
        set_host(host_setting::web_host, web_.host());
        set_host(host_setting::forum_host, web_.host());
    }

    // A message may be spread over two labels. Joining them keeps the tests independent of where
    // it breaks.
    std::string status() {
        return widget<gcn::Label>("status0").getCaption() + widget<gcn::Label>("status1").getCaption();
    }

    // Whether two passwords of one length look the same.
    bool hides_password() {
        // "i" is narrow and "W" is wide, so the two pictures can be equal only if neither letter
        // is drawn.
        fill("password", u"iiii");
        const screen_picture first = draw();
        fill("password", u"WWWW");
        return differing_pixels(first, draw()) == 0;
    }

    http_peer web_;
};

TEST_F(AccountPanels, LoginSaysWhatIsWrongAndKeepsTheFieldsForAnotherTry) {
    enter_screen_state(screen_state::login);
    click("login");
    EXPECT_EQ(status(), "username is empty");
    // An empty name is caught in the panel, before a request goes out.
    EXPECT_THAT(web_.requests(), IsEmpty());

    web_.serve("/cp/login.php", "Wrong password");
    fill("name", u"ann");
    fill("password", u"secret");
    click("login");
    EXPECT_EQ(status(), "Wrong password");
    EXPECT_FALSE(is_logged_in());

    web_.serve("/cp/login.php", "PASS");
    // Nothing is filled in again: this try succeeds with what the failed one left in the fields.
    click("login");
    EXPECT_TRUE(is_logged_in());
    EXPECT_EQ(account_name, "ann");
    EXPECT_TRUE(gui_root->isOpen(display_id::main_menu));
    EXPECT_FALSE(gui_root->isOpen(display_id::login));
    EXPECT_EQ(get_current_screen_state(), screen_state::login) << "the menu opens without changing the state";
    rebuild();
    reopen_screen();
    EXPECT_TRUE(gui_root->isOpen(display_id::main_menu)) << "a video reset brings the menu back";
    EXPECT_FALSE(gui_root->isOpen(display_id::login));

    // A rebuilt panel starts with the name and password of the login that was kept.
    rebuild();
    enter_screen_state(screen_state::login);
    EXPECT_EQ(text_of("name"), "ann");
    EXPECT_EQ(text_of("password"), "secret");
}

TEST_F(AccountPanels, ALoginIsNotKeptWithoutRememberMe) {
    web_.serve("/cp/login.php", "PASS");
    enter_screen_state(screen_state::login);
    fill("name", u"ann");
    fill("password", u"secret");
    // The box starts ticked, so this click clears it.
    click("Remember me");
    click("login");
    EXPECT_TRUE(is_logged_in());
    EXPECT_FALSE(load_login());
}

TEST_F(AccountPanels, WithoutAHostLoginNamesTheSettingAndCancelLeadsIntoTheGame) {
    set_host(host_setting::web_host, "");
    // The missing host is not reported on opening, only after a click on login.
    enter_screen_state(screen_state::login);
    EXPECT_THAT(status(), IsEmpty()) << "only a try at logging in says what is wrong";
    fill("name", u"ann");
    click("login");
    EXPECT_THAT(status(), HasSubstr("web_host"));
    click("cancel");
    EXPECT_EQ(get_current_screen_state(), screen_state::game);

    enter_screen_state(screen_state::login);
    EXPECT_THAT(status(), HasSubstr("web_host")) << "the last failure stays until the next try";
}

TEST_F(AccountPanels, PasswordsAreMaskedUntilShowIsTicked) {
    enter_screen_state(screen_state::login);
    EXPECT_TRUE(hides_password());
    click("show");
    EXPECT_FALSE(hides_password());
    // The tick made on the login panel does not carry over to this one.
    click("register");
    EXPECT_TRUE(hides_password());
    click("show");
    EXPECT_FALSE(hides_password()) << "on the Register panel";
}

TEST_F(AccountPanels, ANewAccountIsCheckedAndThenRemembered) {
    web_.serve("/gen_account.php", "OK");
    enter_screen_state(screen_state::registration);
    // Two letters are too few for a name. The password typed here stays in its field, so the
    // second try needs just a longer name.
    fill("name", u"an");
    fill("password", u"secret");
    click("create");
    EXPECT_THAT(status(), HasSubstr("lesser than"));

    fill("name", u"ann");
    click("create");
    EXPECT_FALSE(gui_root->isOpen(display_id::registration));
    EXPECT_EQ(account_name, "ann");
    // Creating the account saves its login without a visit to the login panel.
    EXPECT_EQ(load_login().value().password, "secret");
}

} // namespace
} // namespace zv::test
