#include "net/downloads/updater.h"

#include "base/files.h"
#include "base/hosts.h"
#include "base/math/md5.h"
#include "fresh_log.h"
#include "net/account/login.h"
#include "net/account/saved_login.h"
#include "net/connection/http.h"
#include "support/http_peer.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zv::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// The update host proves who it is with a certificate that only these tests trust.
class Updater : public testing::Test {
protected:
    Updater() {
        const std::string certificate = folder.path() / "trusted.pem";
        identity.write_certificate(certificate);
        http_trust_certificates(certificate);
        set_host(host_setting::content_host, web.url(""));
        set_host(host_setting::forum_host, web.url(""));
    }

    ~Updater() override {
        http_trust_certificates("");
        set_host(host_setting::content_host, "");
        set_host(host_setting::forum_host, "");
        set_host(host_setting::file_list_url, "");
    }

    // Offers a file whose content is "new" and returns its line of a list.
    std::string offer(const std::string& path, const std::string& rest = md5_string_hex("new")) {
        web.serve("/cp/" + path, "new");
        return path + " " + rest + "\r\n";
    }

    // Runs the updater and returns its log without the time stamps.
    std::vector<std::string> update(const std::string& data_list, const std::string& version_list = "") {
        web.serve("/cp/ver_updates.php", version_list);
        web.serve("/zorvadin/allfiles.php", data_list);
        run_autoupdate();
        std::vector<std::string> lines;
        std::istringstream log(file_bytes("autoupdate.log"));
        for (std::string date, time, text; log >> date >> time >> std::ws && std::getline(log, text);) {
            EXPECT_THAT(date + " " + time, MatchesRegex("..-..-20.. ..:..:.."));
            lines.push_back(text);
        }
        return lines;
    }

    std::vector<std::string> fetched_files() const {
        std::vector<std::string> paths;
        for (const std::string& request : web.requests()) {
            if (request.find(".php") == std::string::npos) {
                paths.push_back(request.substr(0, request.find('?')).substr(std::size("GET /cp")));
            }
        }
        return paths;
    }

    scratch_folder folder;
    tls_identity identity;
    http_peer web{identity};
};

TEST_F(Updater, FetchesWhatIsMissingOrDiffersAndLogsIt) {
    put_file("game.bin", "old");
    put_file("data/same.tga", "new");
    put_file("data/script/old.lua", "old");
    offer("data/new.tga");
    const std::string data_list = "# files\n" + offer("data/same.tga") + offer("data/script/old.lua") +
                                  "data/[tag]New.tga " + md5_string_hex("new");

    EXPECT_THAT(update(data_list, offer("game.bin")),
                ElementsAre("Initializing ZorvUpdate",
                            StartsWith("Fetching version updates... " + web.url("/cp/ver_updates.php?")),
                            "Downloading game.upd - New file", "Update done - 1 new files downloaded.",
                            StartsWith("Fetching files updates froM " + web.url("/zorvadin/allfiles.php?")),
                            "Downloading data/script/old.lua - Updated file",
                            "Downloading data/new.tga - New file", "Update done - 2 new files downloaded."));
    EXPECT_EQ(file_bytes("game.bin"), "old");
    for (const char* path : {"game.upd", "data/script/old.lua", "data/new.tga"}) {
        EXPECT_EQ(file_bytes(path), "new") << path;
    }
}

TEST_F(Updater, TakesOnlyTheLinesThatAreMeantForItAndSafe) {
    const std::string list = offer("always.tga", "1") + offer("never.tga", "0") + offer("flags0.tga", "1 0") +
                             offer("flags4.tga", "1 4") + offer("flags20.tga", "1 20") + "lonely\n" +
                             offer("short.tga", "12") + offer("Custom/a.tga") + offer("../out.tga") +
                             offer(".[x]./out.tga") + offer("/tmp/out.tga") + offer("profile.zvs", "1") +
                             offer("data/script/a.txt", "1") + offer("zorvadin", "1");
    EXPECT_THAT(update(list, offer("game.txt", "1")),
                IsSupersetOf({"Wrong number of parameters (1). Skipped.",
                              "Checksum wrong length (2): \"12\". Skipped.", "skipping Custom/a.tga",
                              "skipping .[x]./out.tga", "skipping profile.zvs: code needs a checksum"}));
    EXPECT_THAT(fetched_files(), ElementsAre("always.tga", "flags0.tga", "flags20.tga"));
    EXPECT_EQ(file_bytes("always.tga"), "new");
}

TEST_F(Updater, AnErrorPageInPlaceOfAListFetchesNothing) {
    EXPECT_THAT(update(offer("data/a.tga") + "<!DOCTYPE html>\n"),
                Contains("files_updates.txt content invalid - server might be busy. Aborting."));
    EXPECT_THAT(fetched_files(), IsEmpty());
}

TEST_F(Updater, GoesOnAfterABadFileButNotAfterABrokenTransfer) {
    put_file("forged.lua", "old");
    put_file("cut.tga", "old");
    const std::string list = "gone.tga 1\n" + offer("forged.lua", md5_string_hex("promised")) +
                             offer("good.tga") + offer("cut.tga") + offer("late.tga");
    web.serve("/cp/cut.tga", {.body = "ne", .ends = http_page::ending::cut_off});

    EXPECT_THAT(update(list), IsSupersetOf({"Failed to download file: gone.tga. Continuing.",
                                            "Wrong checksum in downloaded file: forged.lua. Deleted.",
                                            "Failed to download file: cut.tga. Aborting.",
                                            "Update terminated - 1 new files downloaded."}));
    EXPECT_EQ(file_bytes("forged.lua") + file_bytes("cut.tga") + file_bytes("good.tga"), "oldoldnew");
    for (const char* path : {"forged.tmp", "cut.tmp", "late.tga"}) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
}

// A reply without a byte is no file: nothing is replaced by it, and an empty list is no list, not even
// the one that an earlier run left behind.
TEST_F(Updater, AnEmptyReplyIsAFailedDownload) {
    put_file("data/keep.txt", "precious");
    put_file("files_updates.txt", offer("data/stale.tga"));
    put_file("ver_updates.txt", offer("stale.bin"));
    web.serve("/cp/data/keep.txt", "");
    web.serve("/cp/data/gone.txt", "");

    EXPECT_THAT(update(""), IsSupersetOf({"Unable to open ver_updates.txt. Aborting.",
                                          "Unable to open files_updates.txt. Aborting."}));
    EXPECT_THAT(fetched_files(), IsEmpty());

    EXPECT_THAT(update("data/keep.txt 1\ndata/gone.txt 1\n" + offer("data/new.tga")),
                IsSupersetOf({"Downloading data/keep.txt - Updated file",
                              "Failed to download file: data/keep.txt. Continuing.",
                              "Failed to download file: data/gone.txt. Continuing.",
                              "Update done - 1 new files downloaded."}));
    EXPECT_EQ(file_bytes("data/keep.txt"), "precious");
    EXPECT_EQ(file_bytes("data/new.tga"), "new");
    for (const char* path : {"data/gone.txt", "data/keep.tmp", "data/gone.tmp"}) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
}

TEST_F(Updater, AReplacedProgramCanStillBeRun) {
    put_file("zorvadin", "old");
    fs::permissions("zorvadin", fs::perms::owner_all);
    update("", offer("zorvadin"));
    EXPECT_EQ(file_bytes("zorvadin"), "new");
    EXPECT_EQ(fs::status("zorvadin").permissions(), fs::perms::owner_all);
}

TEST_F(Updater, TakesCodeOnlyOverHttpsButDataAlsoOverHttp) {
    http_peer plain;
    const std::string list = offer("data/new.tga") + offer("data/script/a.lua");
    const std::string versions = offer("zorvadin");
    for (http_peer* peer : {&plain, &web}) {
        for (const char* path : {"/cp/data/new.tga", "/cp/data/script/a.lua", "/cp/zorvadin"}) {
            peer->serve(path, "new");
        }
        peer->serve("/zorvadin/allfiles.php", list);
        peer->serve("/cp/ver_updates.php", versions);
    }
    const std::string over_http = "code is only taken from a list that comes over https";
    const struct {
        std::string content_host;
        std::string file_list;
        std::string script_refusal; // empty when code is taken
    } cases[] = {
        {plain.url(""), plain.url("/zorvadin/allfiles.php"), over_http},
        {plain.url(""), web.url("/zorvadin/allfiles.php"),
         "code is only fetched over https, and content_host is no https address"},
        {web.url(""), web.url("/zorvadin/allfiles.php"), ""},
    };
    for (const auto& [content_host, file_list, script_refusal] : cases) {
        SCOPED_TRACE(content_host + " " + file_list);
        set_host(host_setting::content_host, content_host);
        set_host(host_setting::file_list_url, file_list);
        put_file("zorvadin", "old");
        remove_file("data/new.tga");
        remove_file("data/script/a.lua");
        run_autoupdate();
        const std::string log = file_bytes("autoupdate.log");
        EXPECT_EQ(file_bytes("data/new.tga"), "new");
        if (script_refusal.empty()) {
            EXPECT_EQ(file_bytes("zorvadin"), "new");
            EXPECT_EQ(file_bytes("data/script/a.lua"), "new");
        } else {
            // The version list always comes from the content host.
            EXPECT_THAT(log, HasSubstr("skipping zorvadin: " + over_http));
            EXPECT_THAT(log, HasSubstr("skipping data/script/a.lua: " + script_refusal));
            EXPECT_EQ(file_bytes("zorvadin"), "old");
            EXPECT_FALSE(fs::exists("data/script/a.lua"));
        }
    }
    EXPECT_THAT(plain.requests(), Contains(HasSubstr("ver_updates.php")));
    EXPECT_THAT(plain.requests(), Not(Contains(AnyOf(HasSubstr("a.lua"), HasSubstr("/cp/zorvadin")))));
}

TEST_F(Updater, TrustsNoCertificateThatItCannotCheckAndFollowsNoRedirect) {
    http_peer plain;
    plain.serve("/cp/data/script/a.lua", "new");
    web.serve("/cp/data/script/a.lua", {.status = 302, .location = plain.url("/cp/data/script/a.lua")});
    const std::string list = "data/script/a.lua " + md5_string_hex("new") + "\n";
    EXPECT_THAT(update(list),
                Contains("data/script/a.lua was sent elsewhere, and the updater follows no redirect."));
    EXPECT_THAT(plain.requests(), IsEmpty());

    http_trust_certificates("");
    EXPECT_THAT(update(offer("data/new.tga")),
                Contains(StartsWith("Unable to download " + web.url("/zorvadin/allfiles.php"))));
    EXPECT_FALSE(fs::exists("data/script/a.lua"));
    EXPECT_FALSE(fs::exists("data/new.tga"));
}

TEST_F(Updater, FetchesTheOwnPlayersFilesFirstAndTriesAFailedOneAgainLast) {
    ASSERT_TRUE(save_login("[clan]Ann", "secret"));
    clear_logged_in();
    update(offer("data/bob.tga", "1") + offer("data/ann.tga", "1") + "data/ann_gone.tga 1\n");
    EXPECT_THAT(fetched_files(),
                ElementsAre("data/ann.tga", "data/ann_gone.tga", "data/bob.tga", "data/ann_gone.tga"));
    // The remembered login it read counts the player as logged in.
    EXPECT_TRUE(is_logged_in());
    clear_logged_in();
}

// Like all that the updater does, a missing setting goes to its log alone.
TEST_F(Updater, ContactsNobodyWithoutAContentHostAndSaysSoInItsLogOnly) {
    const fresh_log log;
    set_host(host_setting::content_host, "");
    EXPECT_THAT(update(offer("data/a.tga")),
                ElementsAre("Initializing ZorvUpdate", "content_host is not set in hosts.cfg"));
    EXPECT_THAT(web.requests(), IsEmpty());
    chat_print_posted();
    EXPECT_THAT(log.lines(), IsEmpty());
}

} // namespace
} // namespace zv::test
