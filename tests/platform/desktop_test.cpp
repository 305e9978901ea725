/*
 * Runs the desktop helpers against real files, processes and environment variables. Each test
 * makes a scratch folder first, and the relative paths it then reads and writes lie in that
 * folder. The helpers find their targets through PATH, XDG_DATA_HOME and APPDATA, so a test sets
 * these before the call.
 */
#include "platform/desktop/desktop.h"

#include "platform/file_list.h"
#include "support/scratch_folder.h"
#include "support/wait.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace zv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileList, KeepsMatchingNamesSortedWithoutRegardToCase) {
    const test::scratch_folder folder;
    // The long name has 59 + 4 = 63 characters and is left out of the list, as is the name without
    // the extension.
    for (const std::string& name :
         std::vector<std::string>{"b.rpl", "C.rpl", "a.rpl", "notes", std::string(59, 'x') + ".rpl"}) {
        test::put_file("replay/" + name, "");
    }
    EXPECT_THAT(scan_replay_files().items(), ElementsAre("a.rpl", "b.rpl", "C.rpl"));
    // A scan that fails also empties the list filled by the scan before it.
    EXPECT_EQ(get_file_list(file_kind::replay).scan("missing", "rpl"), std::nullopt);
    EXPECT_EQ(get_file_list(file_kind::replay).count(), 0);
}

TEST(Desktop, TheOpenerGetsTheTextAsOneArgumentAndLeavesNoZombie) {
    const test::scratch_folder folder;
    const std::string usual_path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(open_on_desktop("http://a.org"));

    // The script prints a bar after each argument, so a text split at its space would leave two
    // bars.
    test::put_file("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >opened\n");
    fs::permissions("xdg-open", fs::perms::owner_all);
    EXPECT_TRUE(open_on_desktop("www.a.org/$(id); x"));
    EXPECT_TRUE(test::eventually([] { return test::file_bytes("opened") == "http://www.a.org/$(id); x|"; }));
    // With no children left waitpid gives -1; a running child would give 0 and a zombie its
    // process id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    setenv("PATH", usual_path.c_str(), 1);
}

TEST(Desktop, ReplaysAreAssociatedWithTheQuotedProgram) {
    const test::scratch_folder folder;
    setenv("XDG_DATA_HOME", (folder.path() / "share").c_str(), 1);
    ASSERT_TRUE(register_replay_filetype("/my games/100%$/zorvadin"));
    EXPECT_THAT(test::file_bytes("share/applications/zorvadin.desktop"),
                HasSubstr(R"(Exec="/my games/100%%\\$/zorvadin" %f)"));
    EXPECT_THAT(test::file_bytes("share/mime/packages/zorvadin.xml"), HasSubstr("*.rpl"));
}

TEST(Desktop, TheUserFolderIsUnderAppdataOrElseTheDataFolder) {
    const test::scratch_folder folder;
    unsetenv("XDG_DATA_HOME");
    setenv("APPDATA", (folder.path() / "app/data").c_str(), 1);
    create_user_folder();
    unsetenv("APPDATA");
    create_user_folder();
    EXPECT_TRUE(fs::is_directory("app/data/Zorvadin"));
    EXPECT_TRUE(fs::is_directory(fs::path(std::getenv("HOME")) / ".local/share/Zorvadin"));
}

} // namespace
} // namespace zv
