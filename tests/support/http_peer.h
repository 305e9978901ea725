#pragma once

#include "support/tcp_peer.h"
#include "support/tls_identity.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv::test {

// What the peer answers for one path.
struct http_page {
    enum class ending { whole, cut_off, stalled };

    std::string body;
    int status = 200;
    std::string location;
    // The other endings promise one byte more than the body, and then hang up or fall silent.
    ending ends = ending::whole;
};

// A web server on a free loopback port, on a thread of its own. Unknown paths are answered with 404.
class http_peer {
public:
    http_peer();
    // Answers over TLS with this identity, which must outlive the peer.
    explicit http_peer(const tls_identity& identity);

    // "127.0.0.1:<port>".
    std::string host() const { return peer_.address(); }
    std::string url(std::string_view path) const { return scheme_ + host() + std::string(path); }

    // Sets the answer for a path, whatever the query.
    void serve(const std::string& path, http_page page);
    void serve(const std::string& path, std::string_view body) { serve(path, http_page{std::string(body)}); }

    // The requests so far: "GET <target>", or "POST <target> <body>".
    std::vector<std::string> requests() const;

private:
    void answer_request();
    http_page note_request(const std::string& request, const std::string& path);

    tcp_peer peer_;
    std::string scheme_ = "http://";
    mutable std::mutex mutex_;
    std::map<std::string, http_page> pages_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

} // namespace zv::test
