/*
 * Runs the program against a scripted web server on which all of its web hosts are pointed. A test
 * first sets the pages, since the game may ask for them as soon as it starts, then drives the
 * program and checks the requests that arrived and the files that were written. What has to
 * outlast a run, such as a login, is checked by quitting and starting again.
 */
#include "base/math/md5.h"
#include "support/http_peer.h"
#include "support/running_game.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The real program with all of its web hosts on one scripted peer.
class OnlineAccount : public testing::Test {
protected:
    OnlineAccount() {
        std::string settings;
        for (const char* key : {"web_host", "forum_host", "content_host"}) {
            // The parentheses make the inner sum a string first; joining the key to the literal
            // directly would try to add two pointers.
            settings += key + (" " + web.host()) + "\n";
        }
        put_file("hosts.cfg", settings);
    }

    // A place on the Login or the Register panel, which are in the middle of the window.
    void click_panel(int x, int y) { game.click(305 + x, 45 + y); }

    bool asked_for(const std::string& request) {
        // Requests arrive while the game goes on running, so the list is fetched anew for each
        // try. The text has to equal a whole recorded request.
        return eventually([&] { return testing::Matches(Contains(request))(web.requests()); });
    }

    // Declared before the game, so the server exists first and is destroyed last.
    http_peer web;
    running_game game;
};

TEST_F(OnlineAccount, APlayerLogsInAndIsRemembered) {
    web.serve("/cp/login.php", "PASS");
    game.start();
    game.type("Ann");
    // Panel places are shifted by (305, 45), so this click lands on (405, 335) in the window.
    click_panel(100, 290);
    game.type("secret");
    click_panel(240, 385);
    // The password travels only as its MD5 digest, under the name as typed.
    ASSERT_TRUE(asked_for("GET /cp/login.php?username=Ann&md5password=" + md5_string_hex("secret")));
    // The main menu opens over the login screen, and comes back after fullscreen and back; its first row
    // leads into the game.
    game.press("ctrl+Return");
    game.press("ctrl+Return");
    click_panel(145, 213); // Free Play
    EXPECT_EQ(game.lua("return get_master().master.nick"), "Ann");
    ASSERT_EQ(game.quit(), 0);

    game.start();
    EXPECT_EQ(game.lua("return get_master().master.nick"), "Ann");
    // The name is in small letters here, although it was typed as "Ann".
    EXPECT_TRUE(asked_for("GET /cp/items.php?username=ann"));
    EXPECT_THAT(game.diagnostics(), Not(HasSubstr("secret")));
}

TEST_F(OnlineAccount, APlayerRegistersAndIsRemembered) {
    web.serve("/gen_account.php", "OK");
    game.start();
    click_panel(280, 228);
    game.type("newcomer");
    click_panel(200, 230);
    game.type("secret");
    click_panel(240, 385);
    // The request is recorded as method, path and body. Unlike the login, registering sends the
    // password as typed.
    ASSERT_TRUE(asked_for("POST /gen_account.php username=newcomer&password=secret"));
    ASSERT_EQ(game.quit(), 0);

    game.start();
    EXPECT_EQ(game.lua("return get_master().master.nick"), "newcomer");
}

TEST_F(OnlineAccount, ADownloadedTextureAppearsOnItsPlayer) {
    const std::string texture = file_bytes("custom/zorv/head.tga");
    web.serve("/breast.tga", texture);
    // Each line names the source, the file to write and the digest of its content, here computed
    // from the very bytes that are served.
    web.serve("/zorvadin/usertextures.php",
              web.url("/breast.tga") + " custom/uke/breast.tga " + md5_string_hex(texture) + "\n");
    web.serve("/cp/items.php", "TEXBODY 0;0 0\n");
    game.start_free_play();
    const double textures_before = game.number("get_player_info(1).num_textures");

    game.command("download [clan]Uke");
    // The clan tag and the capital letter must both be dropped for the name to match. A rising
    // texture count shows that the picture was loaded, not just stored.
    game.wait_until("get_player_info(1).num_textures > " + std::to_string(textures_before));
    EXPECT_THAT(game.messages(), HasSubstr("download of uke complete"));
}

TEST_F(OnlineAccount, TheUpdaterRunsAtStartAndAStalledHostDoesNotHoldUpQuitting) {
    web.serve("/zorvadin/allfiles.php",
              "data/mod/new.zvm " + md5_string_hex("# new") + "\ndata/slow.tga 1\n");
    web.serve("/cp/data/mod/new.zvm", "# new");
    // Sends three bytes and then stalls, so this download cannot finish by itself.
    web.serve("/cp/data/slow.tga", {.body = "slo", .ends = http_page::ending::stalled});
    game.start();
    // The temporary file shows that the stalled download has begun, so that quitting really
    // interrupts it.
    ASSERT_TRUE(eventually([] { return std::filesystem::exists("data/slow.tmp"); }));
    ASSERT_EQ(game.quit(), 0);

    EXPECT_EQ(file_bytes("data/mod/new.zvm"), "# new");
    EXPECT_THAT(file_bytes("autoupdate.log"), HasSubstr("curl error 42 ")) << "42 is aborted, not timed out";
    // The finished file counts, the interrupted one does not.
    EXPECT_THAT(file_bytes("autoupdate.log"), HasSubstr("Update terminated - 1 new files downloaded."));
}

} // namespace
} // namespace zv::test
