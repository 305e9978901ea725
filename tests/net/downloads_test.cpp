/*
 * Offers files to the downloader from a local HTTP peer and checks what ends up in a scratch
 * folder. Some tests call the downloader directly and get a result at once; others queue requests
 * for the background demon and call collect_downloads until it reports an end. A file is written
 * under its name plus .tmp first, so both the old content and the absence of that leftover are
 * checked. The log and the peer's list of requests show what was refused before a transfer began.
 */
#include "net/downloads/downloads.h"

#include "base/hosts.h"
#include "base/math/md5.h"
#include "base/options.h"
#include "fresh_log.h"
#include "net/connection/http.h"
#include "net/downloads/content_downloader.h"
#include "support/http_peer.h"
#include "support/scratch_folder.h"
#include "support/tga_file.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Downloads : public testing::Test {
protected:
    Downloads() {
        http_start();
        set_option(opt::autoupdate, 1);
        set_host(host_setting::forum_host, web.host());
        set_host(host_setting::content_host, web.host());
        web.serve("/new", "new");
    }

    // The demon uses HTTP, so it is stopped first. The members go after this body has run, so
    // folder and peer outlive the demon. Stopping also has to work when the demon was never
    // started or has been stopped already.
    ~Downloads() override {
        stop_download_demon();
        http_stop();
    }

    // An offer is one line of URL, path and checksum, separated by single spaces.
    fetch_result offer(const std::string& path, const std::string& checksum, const char* page = "/new") {
        return content_downloader().fetch_offered_file(web.url(page) + " " + path + " " + checksum);
    }

    scratch_folder folder;
    fresh_log log;
    http_peer web;
};

TEST_F(Downloads, TheChecksumDecidesWhetherAFileIsFetched) {
    // "0" accepts whatever file is present. "1" matches no file and so forces a fetch, without the
    // result being held against it. A full MD5 is checked twice: against the file present, and
    // against what arrives, so the promised one fails and the old file stays.
    const struct {
        const char* present;
        std::string checksum;
        fetch_result result;
        const char* afterwards;
    } cases[] = {
        {nullptr, "0", fetch_result::downloaded, "new"},
        {"old", "0", fetch_result::up_to_date, "old"},
        {"old", "1", fetch_result::downloaded, "new"},
        {"old", md5_string_hex("old"), fetch_result::up_to_date, "old"},
        {"old", md5_string_hex("new"), fetch_result::downloaded, "new"},
        {"old", md5_string_hex("promised"), fetch_result::failed, "old"},
    };
    // The first case needs the file to be absent, so it has to come first: the later ones leave a
    // file behind.
    for (const auto& [present, checksum, result, afterwards] : cases) {
        if (present != nullptr) {
            put_file("data/mod/a.zvm", present);
        }
        EXPECT_EQ(offer("data/mod/a.zvm", checksum), result) << checksum;
        EXPECT_EQ(file_bytes("data/mod/a.zvm"), afterwards);
        EXPECT_FALSE(fs::exists("data/mod/a.zvm.tmp"));
    }
}

TEST_F(Downloads, AServerMayOnlyWritePassiveFilesIntoTheDataFolders) {
    put_file("replay/mine.rpl", "mine");
    // A path is judged by where it leads, so dot segments, doubled slashes, backslashes and
    // absolute paths do not get round the folder rules. A replay already present is not replaced,
    // while a new one is accepted below.
    const std::vector<std::string> refused = {
        "data/script/startup.lua",
        "data/script/lua_in_disguise.tga",
        "data/.//script/x.inc",
        "profile.zvs",
        "zorvadin",
        "top.tga",
        "custom/../../x.tga",
        "custom\\..\\x.tga",
        folder.path() / "custom/x.tga",
        "custom/ann/equipment.dat",
        "replay/mine.rpl",
    };
    for (const std::string& path : refused) {
        EXPECT_EQ(offer(path, "1"), fetch_result::failed) << path;
    }
    collect_downloads();
    EXPECT_THAT(log.lines(), SizeIs(refused.size()));
    // The refusal comes before the transfer, so the peer sees no request at all.
    EXPECT_THAT(web.requests(), IsEmpty());

    for (const char* path : {"custom/ann/item.dat", "data/shader/a.inc", "replay/theirs.rpl"}) {
        EXPECT_EQ(offer(path, "1"), fetch_result::downloaded) << path;
    }
}

TEST_F(Downloads, AFailedTransferLeavesTheOldFile) {
    put_file("data/a.tga", "old");
    put_file("private.txt", "private");
    const std::string private_url = "file://" + (folder.path() / "private.txt").string();
    web.serve("/empty", "");
    web.serve("/cut", {.body = "ne", .ends = http_page::ending::cut_off});
    // A local file must not be read as a download, neither through a redirect nor when the offer
    // names it directly as below. A redirect to another HTTP page is followed.
    web.serve("/elsewhere", {.status = 302, .location = private_url});
    for (const char* page : {"/missing", "/empty", "/cut", "/elsewhere"}) {
        EXPECT_EQ(offer("data/a.tga", "1", page), fetch_result::failed) << page;
    }
    EXPECT_EQ(content_downloader().fetch_offered_file(private_url + " data/a.tga 1"), fetch_result::failed);
    // Writing to /dev/full fails as on a full disk. The link sits where the temporary file goes,
    // so the error strikes while the transfer is being stored.
    fs::create_symlink("/dev/full", "data/a.tga.tmp");
    EXPECT_EQ(offer("data/a.tga", "1"), fetch_result::failed);
    EXPECT_EQ(file_bytes("data/a.tga"), "old");

    web.serve("/moved", {.status = 302, .location = web.url("/new")});
    EXPECT_EQ(offer("data/b.tga", "1", "/moved"), fetch_result::downloaded);
}

TEST_F(Downloads, AServerCanNeitherFillTheDiskNorSendWhatWouldStallTheGame) {
    web.serve("/long", std::string(megabyte + 1, '\n'));
    EXPECT_EQ(offer("data/a.zvm", "1", "/long"), fetch_result::failed);
    web.serve("/vast", tga_file{.width = 2048}.bytes());
    // The extension in capitals must not exempt the picture from the check of its size.
    EXPECT_EQ(offer("data/a.TGA", "1", "/vast"), fetch_result::failed);
    EXPECT_TRUE(fs::is_empty("data"));

    // The limit of five bytes counts across files: the first takes 3, and the second would bring
    // the sum to 6.
    content_downloader five_bytes({}, 5);
    EXPECT_EQ(five_bytes.fetch_offered_file(web.url("/new") + " data/a.inc 1"), fetch_result::downloaded);
    EXPECT_EQ(five_bytes.fetch_offered_file(web.url("/new") + " data/b.inc 1"), fetch_result::failed);
}

TEST_F(Downloads, ASoundThatWouldCrashTheMixerIsNotStored) {
    using namespace std::string_literals;
    // 16-bit mono at 22050 Hz.
    const std::string plain = "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0"
                              "data\2\0\0\0\0\0"s;
    // Each case changes one byte of a good header. The rate 22050 is 0x5622, stored low byte first
    // from offset 24: clearing offset 25 leaves 0x22, which is 34, and 0x7f at offset 27 makes it
    // about 2.1 billion.
    const struct {
        const char* fault;
        std::size_t offset;
        char byte;
    } cases[] = {
        {"another chunk first", 12, 'x'},
        {"short format", 16, 2},
        {"compressed", 20, 2},
        {"no channel", 22, 0},
        {"34 Hz", 25, 0},
        {"2 GHz", 27, 0x7f},
        {"no bits", 34, 0},
    };
    for (const auto& [fault, offset, byte] : cases) {
        // The byte is replaced in a copy, so the faults do not add up and the plain sound is still
        // good at the end.
        web.serve("/sound", std::string(plain).replace(offset, 1, 1, byte));
        EXPECT_EQ(offer("data/sounds/foul.wav", "1", "/sound"), fetch_result::failed) << fault;
    }
    EXPECT_EQ(offer("data/sounds/foul.wav", "1"), fetch_result::failed);
    web.serve("/sound", plain);
    EXPECT_EQ(offer("data/sounds/foul.wav", "1", "/sound"), fetch_result::downloaded);
}

TEST_F(Downloads, APlayersLooksArriveInTheBackground) {
    // A checksum word goes on as far as a checksum does.
    const std::string textures = "# textures\r\n" + web.url("/new") + " custom/A&B/Head.tga " +
                                 md5_string_hex("new") + "\r\n" + web.url("/new") + " custom/A&B/Hand.tga " +
                                 md5_string_hex("new") + "0123\r\n" + web.url("/new") + " profile.zvs 1\r\n";
    web.serve("/zorvadin/usertextures.php", textures);
    web.serve("/cp/items.php", "items");
    start_download_demon();
    // A queued line can be a player's name instead of an offer. Blanks and the line end around it
    // are trimmed; a name that leads out of the folder is refused without a request.
    download_enqueue(" ../ann\n");
    download_enqueue(" A&B\n");

    ASSERT_TRUE(eventually(collect_downloads));
    // Paths are stored in lower case whatever the list says. The refused profile.zvs in the same
    // list does not keep the rest from arriving.
    EXPECT_EQ(file_bytes("custom/a&b/head.tga"), "new");
    EXPECT_EQ(file_bytes("custom/a&b/hand.tga"), "new");
    EXPECT_EQ(file_bytes("custom/a&b/item.dat"), "items");
    EXPECT_THAT(web.requests(), Contains("GET /cp/items.php?username=A%26B"));
    EXPECT_THAT(log.lines(), ElementsAre("download of ../ann refused", "download of profile.zvs refused",
                                         "download of A&B complete"));
    // The end of the work is reported once, so a further call has nothing to tell.
    EXPECT_FALSE(collect_downloads());
}

TEST_F(Downloads, RequestsAreDroppedWhileTheOptionIsOff) {
    set_option(opt::autoupdate, 0);
    start_download_demon();
    download_enqueue("ann");
    // The option is back on before the second request, so a name that had merely been put off
    // would show up among the requests of the peer.
    set_option(opt::autoupdate, 1);
    download_enqueue(web.url("/new") + " data/a.tga 1");
    ASSERT_TRUE(eventually(collect_downloads));
    EXPECT_THAT(web.requests(), ElementsAre("GET /new"));
}

TEST_F(Downloads, StoppingInterruptsATransfer) {
    web.serve("/slow", {.body = "ne", .ends = http_page::ending::stalled});
    start_download_demon();
    download_enqueue(web.url("/slow") + " data/a.tga 1");
    // The temporary file shows that the transfer is under way; stopping any earlier might
    // interrupt nothing.
    ASSERT_TRUE(eventually([] { return fs::exists("data/a.tga.tmp"); }));

    testing::internal::CaptureStderr();
    stop_download_demon();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("curl error 42 "))
        << "42 is aborted";
    EXPECT_TRUE(fs::is_empty("data"));
}

} // namespace
} // namespace zv::test
