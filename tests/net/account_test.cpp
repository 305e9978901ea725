/*
 * Checks login and registration against a local HTTP peer, and the saved login against files in a
 * scratch folder. The account tests choose the peer's page, make the call, then compare the
 * result, the status text kept by the called module and the requests the peer recorded. The
 * saved-login tests write the file through save_login or by hand and read it back. The logged-in
 * state is shared by the whole program, so they clear it where a later check depends on it.
 */
#include "base/hosts.h"
#include "base/math/md5.h"
#include "net/account/login.h"
#include "net/account/registration.h"
#include "net/account/saved_login.h"
#include "platform/desktop/desktop.h"
#include "support/http_peer.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::chrono::seconds connect_limit{5};

class Account : public testing::Test {
protected:
    Account() {
        // Login goes to the web host and registration to the forum host, so both must lead to the
        // peer.
        set_host(host_setting::web_host, web.host());
        set_host(host_setting::forum_host, web.host());
    }

    http_peer web;
};

TEST_F(Account, LoginSendsTheNameWithoutItsTagAndOnlyADigest) {
    web.serve("/cp/login.php", "PASS");
    // The tag in brackets is cut off before the name is sent, and the ampersand is escaped as %26,
    // since a bare one would end the username parameter.
    EXPECT_EQ(account_login("[clan]a&b", "secret", connect_limit), login_result::accepted);
    EXPECT_THAT(web.requests(),
                ElementsAre("GET /cp/login.php?username=a%26b&md5password=" + md5_string_hex("secret")));
}

TEST_F(Account, OnlyAWholeReplyOfPassLogsIn) {
    const struct {
        http_page page;
        login_result result;
        const char* reply;
    } cases[] = {
        {{"PASS 1"}, login_result::refused, "PASS 1"},
        {{std::string(32768, 'x') + "PASS"}, login_result::refused, "xxx"},
        {{"PASS", 500}, login_result::transfer_failed, "error : "},
        {{.body = "PASS", .ends = http_page::ending::cut_off}, login_result::transfer_failed, "error : "},
        {{.body = "PASS", .ends = http_page::ending::stalled},
         login_result::transfer_failed,
         "error : Timeout"},
    };
    // A reply that merely begins or ends with PASS is refused. A status of 500, or a body that is
    // cut off or stalls, is a failed transfer even though the text received is PASS.
    for (const auto& [page, result, reply] : cases) {
        web.serve("/cp/login.php", page);
        // The stalled page is expected to end in a timeout, so the limit is shorter here than
        // elsewhere.
        EXPECT_EQ(account_login("ann", "secret", std::chrono::seconds(1)), result);
        EXPECT_THAT(login_reply_text(), StartsWith(reply));
    }
}

TEST_F(Account, NothingIsSentWithoutANameOrAHost) {
    // A name that is nothing but a tag is empty once the tag is cut, so it is treated like no
    // name. The hosts are still set here, which ties the refusal to the name.
    for (const char* name : {"", "[clan]"}) {
        EXPECT_EQ(account_login(name, "secret", connect_limit), login_result::refused);
        EXPECT_EQ(login_reply_text(), "username is empty");
    }
    set_host(host_setting::web_host, "");
    set_host(host_setting::forum_host, "");
    EXPECT_EQ(account_login("ann", "secret", connect_limit), login_result::transfer_failed);
    EXPECT_THAT(login_reply_text(), HasSubstr("web_host"));
    EXPECT_FALSE(register_account({"ann", "a", "a"}, connect_limit));
    EXPECT_THAT(registration_status(), HasSubstr("forum_host"));
    // The peer has recorded requests since the test began, so this covers the empty names as well
    // as the missing hosts.
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(Account, RegistrationChecksTheFormFirst) {
    // Each form breaks one rule. "an n" has four characters and so passes both length checks,
    // which leaves the space as the reason for refusal. The lengths 2 and 11 lie just outside the
    // accepted range of 3 to 10.
    const std::pair<registration_form, const char*> cases[] = {
        {{"", "a", "a"}, "Please enter your username!"},
        {{"an", "a", "a"}, "Your username is lesser than 3 characters!"},
        {{"abcdefghijk", "a", "a"}, "Your username is more than 10 characters!"},
        {{"an n", "a", "a"}, "Username must be alpha numeric"},
        {{"ann", "", "a"}, "Please enter your password"},
        {{"ann", "a", ""}, "Please retype your password"},
        {{"ann", "a", "b"}, "Mismatching passwords"},
    };
    for (const auto& [form, status] : cases) {
        EXPECT_FALSE(register_account(form, connect_limit));
        EXPECT_EQ(registration_status(), status);
    }
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(Account, RegistrationPostsTheWholeForm) {
    const std::string password(300, 'p');
    web.serve("/gen_account.php", "OK");
    // The name has exactly ten characters, the longest allowed, and the password of 300 must
    // arrive uncut.
    EXPECT_TRUE(register_account({"abcdefgh10", password, password, "a@b.c"}, connect_limit));
    // Without an email the field is left out altogether and not sent empty. In the form a space
    // becomes a plus sign.
    EXPECT_TRUE(register_account({"ann", "a b&", "a b&"}, connect_limit));
    EXPECT_THAT(web.requests(),
                ElementsAre("POST /gen_account.php username=abcdefgh10&email=a%40b.c&password=" + password,
                            "POST /gen_account.php username=ann&password=a+b%26"));
}

TEST_F(Account, RegistrationExplainsARefusal) {
    const std::string network_error = "Network Error! Please create your account from " + web.host();
    const std::pair<http_page, std::string> cases[] = {
        {{"ERROR 0"}, "That username is already in use"},
        {{"ERROR 1"}, "Username must be alpha numeric"},
        {{"busy"}, network_error},
        {{"NOT OK", 503}, network_error + ". "},
    };
    // Only the two numbered errors have a text of their own; another reply gives the network
    // error. With status 503 the message goes on after a full stop, so just its beginning is
    // compared.
    for (const auto& [page, status] : cases) {
        web.serve("/gen_account.php", page);
        EXPECT_FALSE(register_account({"ann", "a", "a"}, connect_limit));
        EXPECT_THAT(registration_status(), StartsWith(status));
    }
}

// Gives the bytes of UTF-16 with the low byte first, so "ab" becomes 61 00 62 00. This holds for
// ASCII only, where the high byte is zero.
std::string wide(std::string_view ascii) {
    std::string bytes;
    for (const char letter : ascii) {
        bytes += {letter, '\0'};
    }
    return bytes;
}

class SavedLogin : public testing::Test {
protected:
    static fs::path key_file() { return fs::path(*create_user_folder()) / "secret.key"; }

    scratch_folder folder;
};

TEST_F(SavedLogin, KeepsThePasswordSealedUnderAPrivateKey) {
    ASSERT_TRUE(save_login("[é]ann", "open sesame"));
    // The file holds 16-bit text, so the password has to be sought in that form; a search for the
    // narrow bytes would succeed without proving anything.
    EXPECT_THAT(file_bytes("zv_login.dat"), Not(HasSubstr(wide("sesame"))));
    EXPECT_EQ(fs::status(key_file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Cleared so that the check of is_logged_in below shows that loading sets the state.
    clear_logged_in();
    const auto login = load_login_local();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->name, "[é]ann");
    EXPECT_EQ(login->password, "open sesame");
    EXPECT_TRUE(is_logged_in());

    ASSERT_TRUE(forget_login());
    EXPECT_EQ(file_bytes("zv_login.dat"), "");
    EXPECT_FALSE(load_login_local());
}

TEST_F(SavedLogin, StillReadsThePlainForm) {
    put_file("zv_login.dat", wide("user ann\r\npass secret\r\n"));
    EXPECT_EQ(load_login_local().value_or(saved_login{}).password, "secret");
}

// A key is its four letters; its value begins one unit later and has at most 255 units.
TEST_F(SavedLogin, ReadsAHandMadeFileByItsKeys) {
    const std::string long_password(300, 'p');
    const struct {
        // The unit after a key is skipped whatever it is, here an underscore or a colon. The last
        // line needs no line end, and a later key with an empty value does not replace an earlier
        // one.
        std::string file;
        saved_login login;
    } cases[] = {
        {"user_ann\r\npass:secret\r\n", {"ann", "secret"}},
        {"user a\npass " + long_password, {"a", long_password.substr(0, 255)}},
        {"user ann\r\nuser \r\npass secret\r\npass \r\n", {"ann", "secret"}},
    };
    for (const auto& [file, login] : cases) {
        put_file("zv_login.dat", wide(file));
        // A file that gives no login is compared as an empty one, so it fails on the name instead
        // of on an empty optional.
        const saved_login read = load_login().value_or(saved_login{});
        EXPECT_EQ(read.name, login.name) << file;
        EXPECT_EQ(read.password, login.password) << file;
    }
}

// The cut is for what a player wrote by hand; the sealed form of a long password is longer still.
TEST_F(SavedLogin, ALongPasswordIsSealedAndReadWhole) {
    const std::string password(200, 'p');
    ASSERT_TRUE(save_login("ann", password));
    EXPECT_EQ(load_login().value_or(saved_login{}).password, password);
    clear_logged_in();
}

TEST_F(SavedLogin, WhatCannotBeUnsealedIsNoLogin) {
    ASSERT_TRUE(save_login("ann", "secret"));
    clear_logged_in();
    // With another key in place the sealed password can no longer be opened, and the whole login
    // is dropped, name included.
    put_file(key_file(), std::string(32, 'k'));
    EXPECT_FALSE(load_login_local());

    // The sealed text is cut down to four letters, and the extra byte leaves the file with an odd
    // length, which is no whole number of 16-bit units.
    put_file("zv_login.dat", wide("user ann\r\npass $sealed$AAAA\r\n") + "x");
    EXPECT_FALSE(load_login_local());
    EXPECT_FALSE(is_logged_in());
}

} // namespace
} // namespace zv::test
