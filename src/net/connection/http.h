#pragma once

#include "platform/socket.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Sets up and releases what all transfers share. No other thread may be running a transfer.
void http_start();
void http_stop();

// How a transfer ended, as one of libcurl's codes.
struct http_status {
    int code = 0;

    bool ok() const { return code == 0; }

    // The server answered, with an error status.
    bool is_http_error() const;
    bool is_time_out() const;
    bool is_refused_redirect() const;
    // libcurl could not be started.
    bool is_start_failure() const;
    const char* text() const;
};

struct http_reply {
    http_status status;
    std::string body;
};

// A GET, or a POST of the form, for the short answer of an account page, which the user waits for. A
// failure is reported on standard error.
http_reply http_ask(const std::string& url, const std::optional<std::string>& form,
                    std::chrono::seconds connect_limit);

// Trusts only the certificates of this PEM file for https, in place of the system's; empty puts the system's
// back. Certificates are checked either way.
void http_trust_certificates(std::string pem_file);

// A refused redirect fails the transfer.
enum class redirects { refused, followed };

// Over https, with the certificate checked, and never elsewhere: for what only a proven sender may send.
enum class channel { any, https_only };

struct download_options {
    std::chrono::seconds connect_limit;
    redirects redirects_are;
    std::size_t max_size; // in bytes; a longer reply fails
    cancel_check cancelled;
    channel over = channel::any;
};

// Whether the URL names an https address.
bool is_https_url(std::string_view url);

// A GET, past all caches, into a file. The file and its folders are only made once the first byte has
// arrived, so a reply without one makes no file, and a transfer that fails after that deletes the file.
http_status http_download(std::string_view url, const std::string& path, const download_options& options);

} // namespace zv
