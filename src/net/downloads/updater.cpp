/*
 * Compares local files with two lists from the network and fetches what is missing or differs.
 * Each list is saved to disk, read into entries and worked through one by one: an entry is
 * downloaded under a temporary name, checked against its checksum and renamed over its target. The
 * program's list comes before the data list. Both share one abort flag, which stops further files
 * but not the fetching of the second list.
 */
#include "net/downloads/updater.h"

#include "base/files.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/text/strings.h"
#include "net/account/saved_login.h"
#include "net/connection/http.h"
#include "net/downloads/download_rules.h"
#include "net/downloads/update_list.h"

#include <cerrno>
#include <ctime>

namespace zv {
namespace {

constexpr std::chrono::seconds connect_limit{5};
constexpr std::size_t max_list_size = 8 * megabyte;
constexpr std::size_t max_file_size = 256 * megabyte;

// The query keeps caches on the way from answering with an old file.
std::string with_time_stamp(const std::string& url) {
    // Seconds since 1970 are added, so "list.php" is asked for as "list.php?1700000000".
    return string_printf("%s?%li", url.c_str(), static_cast<long>(std::time(nullptr)));
}

std::optional<std::string> data_list_url() {
    // A configured list address wins over the forum host. Nothing when neither is set.
    const auto configured = host_url(host_setting::file_list_url);
    return configured ? configured : host_url(host_setting::forum_host, "/zorvadin/allfiles.php");
}

// The player's own name, in the form that the data list's paths use.
std::optional<std::string> own_name() {
    // Nothing without a saved login; the data list is then worked through in its own order.
    const auto login = load_login_local();
    return login ? std::optional(split_clan_name_lower(login->name).name.str()) : std::nullopt;
}

// One run over both lists. It keeps references to the log and the cancel check, so both must
// outlive it.
class updater {
public:
    updater(std::string files_url, update_log& log, const cancel_check& cancelled)
        : files_url_(std::move(files_url)), log_(log), cancelled_(cancelled) {}

    void update_fetch_lists();

private:
    void fetch_list(const char* announcement, const std::string& url, const std::string& list_file,
                    update_list_kind kind);
    std::string code_refusal(const std::string& list_url) const;
    void update_sync_files(const std::string& list_file, update_list_kind kind, const std::string& refusal);
    void sync_own_files(std::vector<update_entry>& entries, std::string_view own_name);
    bool sync_unless_aborted(const update_entry& entry);
    bool sync_file(const update_entry& entry);
    bool fetch_file(const update_entry& entry, const std::string& download);
    bool install(const update_entry& entry, const std::string& download);
    http_status update_download(const std::string& url, const std::string& file, std::size_t max_size,
                                channel over);

    // An empty check, the default of `run_autoupdate`, means that nothing cancels the run.
    bool is_cancelled() const { return cancelled_ && cancelled_(); }

    std::string files_url_;
    update_log& log_;
    const cancel_check& cancelled_;
    // Once true it stays so for the rest of the run, the second list included.
    bool update_abort_ = false;
    int new_files_ = 0; // of the present list
};

void updater::update_fetch_lists() {
    fetch_list("Fetching version updates...", files_url_ + "ver_updates.php", "ver_updates.txt",
               update_list_kind::version);
    if (const auto url = data_list_url()) {
        fetch_list("Fetching files updates froM", *url, "files_updates.txt", update_list_kind::data);
    } else {
        log_.print("%s", missing_host_message(host_setting::file_list_url).c_str());
    }
}

void updater::fetch_list(const char* announcement, const std::string& url, const std::string& list_file,
                         update_list_kind kind) {
    if (is_cancelled()) {
        return;
    }
    const std::string request = with_time_stamp(url);
    log_.print("%s %s", announcement, request.c_str());
    // A list whose address is https may not arrive over anything less, since `code_refusal` judges
    // by that address.
    const channel over = is_https_url(url) ? channel::https_only : channel::any;
    if (update_download(request, list_file, max_list_size, over).ok()) {
        update_sync_files(list_file, kind, code_refusal(url));
    } else {
        log_.print("Unable to download %s .", url.c_str());
    }
}

// Code is run, so only a sender that has proven who it is may send it: both the list and the file come over
// https, with the certificate checked.
std::string updater::code_refusal(const std::string& list_url) const {
    if (!is_https_url(list_url)) {
        return "code is only taken from a list that comes over https";
    }
    if (!is_https_url(files_url_)) {
        return "code is only fetched over https, and content_host is no https address";
    }
    // An empty reason lets code through; any other is logged for each code file that is skipped
    // for it.
    return {};
}

void updater::update_sync_files(const std::string& list_file, update_list_kind kind,
                                const std::string& refusal) {
    auto entries = update_read_list(list_file, kind, refusal, log_);
    // The reader has already logged why, and no file is touched.
    if (!entries) {
        return;
    }
    // Counted afresh for each list, for the closing message and for the time-out rule in
    // `fetch_file`.
    new_files_ = 0;
    if (const auto name = kind == update_list_kind::data ? own_name() : std::nullopt) {
        sync_own_files(*entries, *name);
    }
    for (const update_entry& entry : *entries) {
        sync_unless_aborted(entry);
    }
    log_.print(update_abort_ ? "Update terminated - %i new files downloaded."
                             : "Update done - %i new files downloaded.",
               new_files_);
}

// The own player's files come first, so that they are there even when a later file aborts the update. What
// is left for the pass over all files is what they still need, a failed own file among it.
void updater::sync_own_files(std::vector<update_entry>& entries, std::string_view own_name) {
    std::vector<update_entry> left;
    for (update_entry& entry : entries) {
        // Any path that contains the name matches, so "bob" also draws "bobby" forward. That
        // changes only the order, as whatever is not brought into place here gets its turn in the
        // second pass.
        if (!str_contains(entry.local_path, own_name) || !sync_unless_aborted(entry)) {
            left.push_back(std::move(entry));
        }
    }
    entries = std::move(left);
}

// Whether the file was brought into place.
bool updater::sync_unless_aborted(const update_entry& entry) {
    // A cancel becomes an abort, so the remaining entries are passed over without a download and
    // the log says that the update was terminated.
    update_abort_ = update_abort_ || is_cancelled();
    return !update_abort_ && sync_file(entry);
}

bool updater::sync_file(const update_entry& entry) {
    const char* name = entry.local_path.c_str();
    // The list was compared with the file in use, but here the target counts. If "game.exe" is
    // outdated and "game.upd" from an earlier run already has the listed checksum, nothing is
    // fetched again. The same holds for a path that an earlier entry has just brought.
    const file_status status = file_md5_status(entry.local_path, entry.checksum);
    if (status == file_status::unreadable) {
        log_.print("The file %s cannot be opened (errno=%i).", name, errno);
        update_abort_ = true;
    } else if (status != file_status::up_to_date) {
        log_.print(status == file_status::missing ? "Downloading %s - New file"
                                                  : "Downloading %s - Updated file",
                   name);
        // "a/b.pcx" is loaded as "a/b.tmp", beside its target. "a/b.wav" would use the same name,
        // which works because files are handled one after the other.
        const std::string download = with_extension(entry.local_path, ".tmp");
        return fetch_file(entry, download) && install(entry, download);
    }
    return false;
}

bool updater::fetch_file(const update_entry& entry, const std::string& download) {
    const http_status status =
        update_download(with_time_stamp(files_url_ + entry.remote_path), download, max_file_size,
                        entry.is_code ? channel::https_only : channel::any);
    if (status.is_refused_redirect()) {
        log_.print("%s was sent elsewhere, and the updater follows no redirect.", entry.remote_path.c_str());
    }
    // An HTTP error such as 404 or a refused redirect costs only this file. A time-out aborts
    // while nothing from this list has been installed, but not once a file has. Any other failure
    // aborts.
    if (!status.ok()) {
        // One missing, moved or slow file does not say that the host is down.
        update_abort_ = !status.is_http_error() && !status.is_refused_redirect() &&
                        !(status.is_time_out() && new_files_ > 0);
        log_.print(update_abort_ ? "Failed to download file: %s. Aborting."
                                 : "Failed to download file: %s. Continuing.",
                   entry.remote_path.c_str());
        return false;
    }
    // An empty reply is no file, not even for a file that is always fetched.
    if (!file_exists(download)) {
        log_.print("Failed to download file: %s. Continuing.", entry.remote_path.c_str());
        return false;
    }
    return true;
}

bool updater::install(const update_entry& entry, const std::string& download) {
    const char* name = entry.local_path.c_str();
    // Checked before the rename, so a damaged download leaves the old file as it was. Only data
    // can carry the mark that skips this check, because `entry_for` demands a full checksum for
    // code.
    if (entry.checksum != always_fetch && !has_md5(download, entry.checksum)) {
        log_.print("Wrong checksum in downloaded file: %s. Deleted.", name);
        remove_file(download);
        return false;
    }
    // The result is an error code, so true means that the rename failed.
    if (move_into_place(download, entry.local_path)) {
        log_.print("Failed to rename %s to %s. Aborting.", download.c_str(), name);
        update_abort_ = true;
        return false;
    }
    // Only a file that has reached its target counts, not one that was merely downloaded.
    ++new_files_;
    return true;
}

http_status updater::update_download(const std::string& url, const std::string& file, std::size_t max_size,
                                     channel over) {
    // What an earlier run left under the name would otherwise pass for what this reply brought.
    remove_file(file);
    // Lists and files all pass through here, so the same connect limit, redirect rule and cancel
    // check hold for both; size limit and channel are the caller's choice.
    const http_status status =
        http_download(url, file, {connect_limit, redirects::refused, max_size, cancelled_, over});
    if (!status.ok()) {
        log_.print("curl error %d '%s' '%s'", status.code, url.c_str(), file.c_str());
    }
    return status;
}

} // namespace

void run_autoupdate(const cancel_check& cancelled) {
    // Opening the log empties it, so it holds the latest run only. Without a log there is no
    // update.
    update_log log;
    if (!log.is_open()) {
        print_error("Unable to open logfile for writing\n");
        return;
    }
    log.print("Initializing ZorvUpdate");
    // This is the base address: the version list's name and each entry's remote path are appended
    // to it, hence the slash at the end.
    const auto files_url = host_url(host_setting::content_host, "/cp/");
    if (!files_url) {
        log.print("%s", missing_host_message(host_setting::content_host).c_str());
        return;
    }
    updater(*files_url, log, cancelled).update_fetch_lists();
}

} // namespace zv
