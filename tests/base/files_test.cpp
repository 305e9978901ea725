/*
 * Checks the filtering of outside names, the reading and atomic replacing of files, and the host
 * settings loaded from hosts.cfg. The file and host tests work on real files with relative paths
 * inside a scratch_folder, which has to stay alive for the whole test. Refused input comes back as
 * nullopt or false, so the tests check those results together with what is left on disk.
 */
#include "base/files.h"

#include "base/hosts.h"
#include "base/paths.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace zv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Optional;

TEST(Paths, NamesFromOutsideStayInsideTheGameFolder) {
    for (const char* path : {"", "/etc/x", "\\x", "..", "a/../../b", "a\\..\\b", "c:x", "a\nb"}) {
        EXPECT_EQ(path_inside("data", path), std::nullopt) << path;
    }
    // Two dots within a name are harmless to the check; only a whole ".." component between
    // separators is refused.
    EXPECT_EQ(path_inside("data", "mod/a..b.zvm"), "data/mod/a..b.zvm");
    for (const char* name : {"", ".", "[x]..", "a/b", "a\\b", "a:b"}) {
        EXPECT_EQ(player_folder_name(name), std::nullopt) << name;
    }
    // The tag goes before the name is checked, so its slash does not matter, while "[x].." above
    // is refused for the ".." that remains.
    EXPECT_EQ(player_folder_name("[A/B]Uke"), "uke");
}

TEST(Files, LinesEndInEitherWayAndFoldersAreNoFiles) {
    const test::scratch_folder folder;
    test::put_file("sub/lines", "one\r\n\nlast");
    EXPECT_THAT(read_lines("sub/lines"), Optional(ElementsAre("one", "", "last")));
    EXPECT_EQ(read_file("sub"), std::nullopt);
    EXPECT_FALSE(file_exists("sub"));
}

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const test::scratch_folder folder;
    ASSERT_TRUE(ensure_parent_dirs("a/b/file"));
    ASSERT_TRUE(write_file_atomically("a/b/file", "old"));
    EXPECT_FALSE(write_file_atomically("a/b", "over a folder"));
    EXPECT_FALSE(write_file_atomically("missing/file", "into no folder"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 4 bytes makes the write fail midway. The hard limit is kept, as otherwise
    // the usual limit could not be restored.
    const rlimit full_disk{4, usual.rlim_max};
    // Crossing the limit raises SIGXFSZ, which would end the process; when it is ignored the write
    // returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    // The result is checked after the limit is lifted, so that test output written to a file is
    // not cut as well.
    const bool written = write_file_atomically("a/b/file", "more than fits");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file("a/b/file"), "old");
    // One entry means that the failed write left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator("a/b"), {}), 1);
}

TEST(Files, RewritingKeepsLinksAndPrivacy) {
    const test::scratch_folder folder;
    ASSERT_TRUE(write_file_atomically("secret", "1", file_access::owner_only));
    fs::create_symlink("secret", "link");
    // The write must go through the link, or "secret" would keep "1", and it must not widen the
    // owner-only access.
    ASSERT_TRUE(write_file_atomically("link", "2"));
    EXPECT_EQ(read_file("secret"), "2");
    EXPECT_EQ(fs::status("secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Hosts, SettingsGiveAddressesAndUrls) {
    const test::scratch_folder folder;
    test::put_file("hosts.cfg", "game_host \"a.org\"\r\n"
                                "lobby_host \"b.org:99\"\n"
                                "master_host \"c.org:70000\"\n"
                                "web_host \"https://d.org/\"\n"
                                "forum_host e.org:8080\n"
                                "anonymous_login \"guest word\"\n");
    load_hosts();
    EXPECT_EQ(host_address_of(host_setting::game_host), (host_address{"a.org", 20184}));
    EXPECT_EQ(host_address_of(host_setting::lobby_host), (host_address{"b.org", 99}));
    // Port 70000 is above 65535, which voids the whole address instead of falling back to a
    // default port.
    EXPECT_EQ(host_address_of(host_setting::master_host), std::nullopt);
    EXPECT_EQ(host_url(host_setting::web_host, "/x"), "https://d.org/x");
    EXPECT_EQ(host_url(host_setting::forum_host, "/x"), "http://e.org:8080/x");
    EXPECT_EQ(host_value(host_setting::anonymous_login), "guest word");
}

TEST(Hosts, TheShippedFileSetsNone) {
    const test::scratch_folder folder(test::scratch_folder::contents::game_data);
    // Loading must clear a value set earlier even though the file gives none for it.
    set_host(host_setting::game_host, "stale.org");
    load_hosts();
    EXPECT_EQ(host_address_of(host_setting::game_host), std::nullopt);
    EXPECT_EQ(host_url(host_setting::content_host), std::nullopt);
    EXPECT_EQ(missing_host_message(host_setting::content_host), "content_host is not set in hosts.cfg");
}

} // namespace
} // namespace zv
