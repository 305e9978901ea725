#include "net/connection/http.h"

#include "base/files.h"
#include "base/format.h"
#include "base/text/strings.h"

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>

namespace zv {
namespace {

constexpr const char* allowed_protocols = "http,https";
constexpr const char* proven_protocols = "https";
constexpr long max_redirects = 10;
constexpr long verify_host_name = 2;

std::mutex trusted_mutex;
std::string trusted_certificates;

// The user waits for these answers, so they must be short and come soon.
constexpr std::chrono::seconds answer_limit{5};
constexpr std::size_t max_answer_size = 64 * 1024;

// A download may take long, but not crawl for long: every other one waits behind it.
constexpr long min_bytes_per_second = 1000;
constexpr std::chrono::seconds stall_limit{30};

// Takes a piece of the reply; false ends the transfer.
using reply_sink = std::function<bool(std::string_view)>;

std::size_t pass_to_sink(char* bytes, std::size_t, std::size_t size, void* sink) {
    return (*static_cast<const reply_sink*>(sink))({bytes, size}) ? size : 0;
}

int ask_whether_cancelled(void* check, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& cancelled = *static_cast<const cancel_check*>(check);
    return cancelled && cancelled() ? 1 : 0;
}

// One request, with the settings that all of them share.
class transfer {
public:
    transfer(const std::string& url, std::chrono::seconds connect_limit) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, allowed_protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowed_protocols);
        set(CURLOPT_CONNECTTIMEOUT, connect_limit);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, verify_host_name);
        const std::scoped_lock lock(trusted_mutex);
        if (!trusted_certificates.empty()) {
            // libcurl would also go on trusting the system's folder of certificates.
            set(CURLOPT_CAINFO, trusted_certificates.c_str());
            set(CURLOPT_CAPATH, nullptr);
        }
        // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }

    void set(CURLoption option, std::chrono::seconds time) { set(option, static_cast<long>(time.count())); }

    void add_header(const char* header) {
        headers_.reset(curl_slist_append(headers_.release(), header));
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    http_status perform(const reply_sink& sink) {
        set(CURLOPT_WRITEFUNCTION, pass_to_sink);
        set(CURLOPT_WRITEDATA, &sink);
        return {handle_ ? curl_easy_perform(handle_.get()) : CURLE_FAILED_INIT};
    }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

// A file that comes into being with the first write, and takes no more than a number of bytes.
class arriving_file {
public:
    arriving_file(std::string_view path, std::size_t max_size) : path_(path), max_size_(max_size) {}

    bool write(std::string_view bytes) {
        size_ += bytes.size();
        return !is_too_large() && open() &&
               std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
    }

    bool is_too_large() const { return size_ > max_size_; }

    // A reply without a byte leaves no file.
    bool finish() { return !file_ || std::fflush(file_.get()) == 0; }

    void discard() {
        if (file_) {
            remove_file(path_);
        }
    }

private:
    bool open() {
        if (!file_ && ensure_parent_dirs(path_)) {
            file_ = open_file(path_, "wb");
        }
        return file_ != nullptr;
    }

    std::string_view path_;
    std::size_t max_size_;
    std::size_t size_ = 0;
    unique_file file_;
};

} // namespace

void http_start() {
    // Should this fail, so does each transfer, which then reports it.
    curl_global_init(CURL_GLOBAL_ALL);
}

void http_stop() {
    curl_global_cleanup();
}

void http_trust_certificates(std::string pem_file) {
    const std::scoped_lock lock(trusted_mutex);
    trusted_certificates = std::move(pem_file);
}

bool is_https_url(std::string_view url) {
    return url.starts_with("https://");
}

bool http_status::is_refused_redirect() const {
    return code == CURLE_TOO_MANY_REDIRECTS;
}

bool http_status::is_http_error() const {
    return code == CURLE_HTTP_RETURNED_ERROR;
}

bool http_status::is_time_out() const {
    return code == CURLE_OPERATION_TIMEDOUT;
}

bool http_status::is_start_failure() const {
    return code == CURLE_FAILED_INIT;
}

const char* http_status::text() const {
    return curl_easy_strerror(static_cast<CURLcode>(code));
}

http_reply http_ask(const std::string& url, const std::optional<std::string>& form,
                    std::chrono::seconds connect_limit) {
    transfer request(url, connect_limit);
    request.set(CURLOPT_TIMEOUT, connect_limit + answer_limit);
    if (form) {
        request.set(CURLOPT_POSTFIELDS, form->c_str());
    }
    http_reply reply;
    reply.status = request.perform([&reply](std::string_view piece) {
        reply.body += piece;
        return reply.body.size() <= max_answer_size;
    });
    if (reply.status.is_start_failure()) {
        print_error("failed to initialize curl. Aborting login\n");
    } else if (!reply.status.ok()) {
        print_error("Unable to log in. Curl error: %d %s\n", reply.status.code, reply.status.text());
    }
    return reply;
}

http_status http_download(std::string_view url, const std::string& path, const download_options& options) {
    transfer request(str_replace_all(url, " ", "%20"), options.connect_limit);
    request.add_header("Pragma: no-cache");
    request.add_header("Cache-Control: no-cache");
    // Told to follow none, libcurl fails at a redirect, which would otherwise leave its page as the file.
    request.set(CURLOPT_FOLLOWLOCATION, 1L);
    request.set(CURLOPT_MAXREDIRS, options.redirects_are == redirects::followed ? max_redirects : 0L);
    if (options.over == channel::https_only) {
        request.set(CURLOPT_PROTOCOLS_STR, proven_protocols);
        request.set(CURLOPT_REDIR_PROTOCOLS_STR, proven_protocols);
    }
    request.set(CURLOPT_LOW_SPEED_LIMIT, min_bytes_per_second);
    request.set(CURLOPT_LOW_SPEED_TIME, stall_limit);
    request.set(CURLOPT_NOPROGRESS, 0L);
    request.set(CURLOPT_XFERINFOFUNCTION, ask_whether_cancelled);
    request.set(CURLOPT_XFERINFODATA, &options.cancelled);

    arriving_file file(path, options.max_size);
    http_status status = request.perform([&file](std::string_view piece) { return file.write(piece); });
    if (file.is_too_large()) {
        status.code = CURLE_FILESIZE_EXCEEDED;
    } else if (status.ok() && !file.finish()) {
        status.code = CURLE_WRITE_ERROR;
    }
    if (!status.ok()) {
        file.discard();
    }
    return status;
}

} // namespace zv
