/*
 * Brings offered files and players' looks onto the disk. An offer passes through
 * fetch_if_needed(), which settles the target path and skips a file that is already current; the
 * texture list and item.dat go straight to zv_curl(). There the reply lands in a ".tmp" file
 * beside its target, is checked, and only then takes the target's place. Lines of a texture list
 * pass the same checks as a server's direct offer. The byte allowance is shared by all downloads
 * of one content_downloader and is never refilled.
 */
#include "net/downloads/content_downloader.h"

#include "base/files.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "game/customs/customs_file.h"
#include "net/connection/http.h"
#include "net/game_server/client.h"

#include <algorithm>
#include <filesystem>

namespace zv {
namespace {

constexpr std::chrono::seconds connect_limit{10};
constexpr const char* texture_list_file = "custom.tmp";
constexpr std::size_t max_list_size = megabyte;
// A list line's checksum is read as far as a checksum goes.
constexpr std::size_t max_listed_checksum = 32;

struct offered_file {
    std::string_view url;
    std::string_view path;
    std::string_view expected;
};

// The fields are views into the offer, so its text must outlive the result.
offered_file read_offer(std::string_view offer) {
    offered_file file;
    text_reader(offer).scan(file.url, file.path, file.expected);
    return file;
}

void report_refusal(std::string_view name) {
    chat_post(main_tab, tmp_sprintf("download of %.*s refused", ZV_VIEW_ARGS(name)), msg_type::system);
}

// The texture list is not a passive kind, so without its own case its limit would be 0 and its
// first byte would fail the download.
std::size_t size_limit_of(std::string_view path) {
    return path == texture_list_file ? max_list_size : passive_size_limit(path);
}

// 0 for a file that is not there.
std::size_t size_of_file(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

bool is_acceptable(const std::string& download, std::string_view target, std::string_view expected) {
    // The content is checked even when the checksum would match, because a checksum only shows
    // that the file is the one offered, not that the game can take it.
    if (!is_safe_to_load(download, target)) {
        report_refusal(target);
        return false;
    }
    // The two markers and an empty text are no digests, so there is nothing to compare.
    // never_fetch can get this far when the file was missing.
    const bool promised = !expected.empty() && expected != never_fetch && expected != always_fetch;
    if (promised && !has_md5(download, expected)) {
        print_error("zv_curl : wrong checksum in '%s'\n", download.c_str());
        return false;
    }
    return true;
}

} // namespace

fetch_result content_downloader::fetch_offered_file(std::string_view offer) {
    const offered_file file = read_offer(offer);
    return fetch_if_needed(file.url, file.path, file.expected);
}

bool content_downloader::fetch_looks(std::string_view name) {
    const auto items = item_file(player_folder_name(name).value_or(""));
    if (!items) {
        report_refusal(name);
        return false;
    }
    const std::string query = "?username=" + url_encode(name);
    // The result is ignored: a player's looks count as fetched once item.dat is there, with or
    // without textures.
    fetch_user_textures(query);
    const auto items_url = host_url(host_setting::content_host, "/cp/items.php" + query);
    return items_url && zv_curl(*items_url, *items, always_fetch);
}

fetch_result content_downloader::fetch_if_needed(std::string_view url, std::string_view path,
                                                 std::string_view expected) {
    const auto target = offered_file_target(path);
    if (!target) {
        report_refusal(path.empty() ? url : path);
        return fetch_result::failed;
    }
    // Missing, unreadable and differing files are all downloaded.
    if (file_md5_status(*target, expected) == file_status::up_to_date) {
        return fetch_result::up_to_date;
    }
    return zv_curl(url, *target, expected) ? fetch_result::downloaded : fetch_result::failed;
}

void content_downloader::fetch_user_textures(const std::string& query) {
    const auto url = host_url(host_setting::forum_host, "/zorvadin/usertextures.php" + query);
    if (url && zv_curl(*url, texture_list_file, always_fetch)) {
        fetch_list(texture_list_file);
    }
}

void content_downloader::fetch_list(const std::string& list_path) {
    // The whole list is held in memory while its lines are served, since the offers are views into
    // it.
    const std::string list = read_file(list_path).value_or("");
    std::string_view rest = list;
    while (const auto line = take_line(rest)) {
        const std::string_view offer = str_trim(*line);
        // A web page in place of a list ends the work, but files fetched from earlier lines stay.
        if (is_html_line(offer)) {
            print_error("%s content invalid - server might be busy\n", list_path.c_str());
            return;
        }
        // Asked before each line, so that cancelling during one transfer does not start the next.
        if (cancelled_ && cancelled_()) {
            return;
        }
        if (!offer.empty() && !offer.starts_with('#')) {
            const offered_file file = read_offer(offer);
            fetch_if_needed(file.url, file.path, file.expected.substr(0, max_listed_checksum));
        }
    }
}

bool content_downloader::zv_curl(std::string_view url, const std::string& path, std::string_view expected) {
    // In the same folder as the target, so that the final rename need not cross file systems.
    const std::string download = path + ".tmp";
    // The smaller limit wins: with 3 MB of allowance left, a .tga may take 3 MB instead of its
    // usual 8. Once the allowance is 0, the first byte fails the transfer.
    const std::size_t max_size = std::min(size_limit_of(path), allowance_);
    const http_status status =
        http_download(url, download, {connect_limit, redirects::followed, max_size, cancelled_});
    if (!status.ok()) {
        print_error("curl error %d '%.*s' '%s'\n", status.code, ZV_VIEW_ARGS(url), path.c_str());
        return false;
    }
    const std::size_t size = size_of_file(download);
    // A transfer can succeed without bringing a byte, and that must not replace an existing file.
    if (size == 0 || !is_acceptable(download, path, expected)) {
        remove_file(download);
        return false;
    }
    // Charged before the move, so the bytes count even if the rename fails. Downloads refused
    // above cost nothing, and replacing an old file gives nothing back.
    allowance_ -= std::min(size, allowance_);
    const std::error_code error = move_into_place(download, path);
    if (error) {
        print_error("zv_curl : rename '%s' to '%s' error %i %s\n", download.c_str(), path.c_str(),
                    error.value(), error.message().c_str());
    }
    return !error;
}

} // namespace zv
