/*
 * Fetches requested files on a background thread while the game goes on. Callers put request
 * strings into a queue that the thread empties one at a time, both under `download_mutex`. The
 * thread reports back through an atomic flag and posted chat messages, which the frame step
 * collects.
 */
#include "net/downloads/downloads.h"

#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/text/string_ring.h"
#include "base/text/strings.h"
#include "net/downloads/content_downloader.h"
#include "net/downloads/updater.h"
#include "net/game_server/client.h"
#include "platform/threads.h"

#include <atomic>
#include <condition_variable>

namespace zv {
namespace {

sys_mutex download_mutex;
std::condition_variable_any request_queued;
string_ring download_queue;
std::atomic<bool> download_done = false;
zv_fork download_thread;

// Sleeps until there is a request; nothing when the thread is to end.
std::optional<string_ring::entry> await_request(const std::stop_token& stop) {
    std::unique_lock lock(download_mutex);
    request_queued.wait(lock, stop, [] { return !download_queue.empty(); });
    // The wait ends with a request in the queue or with a stop. A stop wins even over waiting
    // requests, so an empty queue is not popped.
    return stop.stop_requested() ? std::nullopt : download_queue.pop();
}

bool queue_is_empty() {
    const std::scoped_lock lock(download_mutex);
    return download_queue.empty();
}

// True when the looks need reloading.
bool serve(content_downloader& downloader, std::string_view request) {
    if (str_contains(request, "://")) {
        // An offered file that did not arrive still counts as a reason to reload when nothing
        // waits behind it.
        return downloader.fetch_offered_file(request) == fetch_result::downloaded || queue_is_empty();
    }
    const bool fetched = downloader.fetch_looks(request);
    if (fetched) {
        chat_post(main_tab, tmp_sprintf("download of %.*s complete", ZV_VIEW_ARGS(request)), msg_type::none);
    }
    return fetched;
}

void download_demon(const std::stop_token& stop, bool update_first) {
    const cancel_check cancelled = [&stop] { return stop.stop_requested(); };
    if (update_first) {
        run_autoupdate(cancelled);
    }
    // Requests queued while the updater runs stay in the queue until it is through.
    content_downloader downloader(cancelled);
    while (const auto request = await_request(stop)) {
        if (serve(downloader, *request)) {
            download_done = true;
        }
    }
}

} // namespace

void start_download_demon() {
    const bool update_first = option_on(opt::autoupdate);
    // The option is copied here, on the caller's side, so changing it later does not affect a
    // thread already started.
    download_thread.run([update_first](const std::stop_token& stop) { download_demon(stop, update_first); });
}

void stop_download_demon() {
    download_thread.stop();
    // Only after the thread has ended, as it pops from this queue and no lock is taken here.
    download_queue.clear();
}

void forget_downloads() {
    stop_download_demon();
    download_done = false;
}

void download_enqueue(std::string_view request) {
    request = str_trim(request);
    if (!option_on(opt::autoupdate) || request.empty()) {
        return;
    }
    const std::scoped_lock lock(download_mutex);
    if (!download_queue.push(request)) {
        print_error("queue full\n");
    }
    request_queued.notify_one();
}

std::vector<std::string> queued_downloads() {
    const std::scoped_lock lock(download_mutex);
    std::vector<std::string> requests;
    for (int index = 0; index < string_ring::capacity; ++index) {
        if (const std::string_view request = download_queue.place(index); !request.empty()) {
            requests.emplace_back(request);
        }
    }
    return requests;
}

bool collect_downloads() {
    // Read and cleared in one step, so a file that arrives in between is not forgotten.
    const bool done = download_done.exchange(false);
    chat_print_posted();
    return done;
}

} // namespace zv
