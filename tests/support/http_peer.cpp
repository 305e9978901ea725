/*
 * Answers requests from a table of pages on a background thread, one connection at a time and one
 * request per connection. The test's thread fills the table and reads the list of requests while
 * the server's thread uses both, so the mutex guards them. A page is copied out under the lock and
 * sent after it is released.
 */
#include "support/http_peer.h"

#include <sstream>

namespace zv::test {
namespace {

// accept() gives up after this time, so that the loop sees the stop request made when the thread
// object is destroyed.
constexpr std::chrono::milliseconds stop_check_interval{20};

// Reads the headers and returns the size of the body that they announce.
std::size_t read_headers(tcp_peer& peer) {
    constexpr std::string_view length_header = "Content-Length: ";
    std::size_t body_size = 0;
    // Ends at the blank line after the headers, or when no further line comes. Without a length
    // header the body counts as empty.
    for (auto line = peer.read_line(); line && !line->empty(); line = peer.read_line()) {
        if (line->starts_with(length_header)) {
            body_size = std::stoul(line->substr(length_header.size()));
        }
    }
    return body_size;
}

std::string reply_head(const http_page& page) {
    std::ostringstream head;
    // A body of 10 bytes is announced as 10 when the page is whole, otherwise as 11, which leaves
    // the client waiting for a byte that never comes.
    head << "HTTP/1.1 " << page.status << " Scripted\r\nConnection: close\r\n"
         << "Content-Length: " << page.body.size() + (page.ends == http_page::ending::whole ? 0 : 1)
         << "\r\n";
    if (!page.location.empty()) {
        head << "Location: " << page.location << "\r\n";
    }
    return head.str() + "\r\n";
}

} // namespace

http_peer::http_peer(const tls_identity& identity) : http_peer() {
    scheme_ = "https://";
    peer_.use_tls(identity.context());
}

http_peer::http_peer()
    : thread_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              if (peer_.accept(stop_check_interval)) {
                  answer_request();
              }
          }
      }) {}

void http_peer::serve(const std::string& path, http_page page) {
    const std::scoped_lock lock(mutex_);
    pages_[path] = std::move(page);
}

std::vector<std::string> http_peer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void http_peer::answer_request() {
    std::string method;
    std::string target;
    std::istringstream(peer_.read_line().value_or("")) >> method >> target;
    const std::string body = peer_.read_bytes(read_headers(peer_));
    // The list keeps the query, but the lookup drops it: "/a?x=1" is noted whole and answered with
    // the page for "/a".
    const http_page page = note_request(method + " " + target + (body.empty() ? "" : " " + body),
                                        target.substr(0, target.find('?')));
    peer_.send(reply_head(page) + page.body);
    // A stalled page keeps the connection open here and holds up further requests meanwhile.
    if (page.ends == http_page::ending::stalled) {
        peer_.read_rest();
    }
}

http_page http_peer::note_request(const std::string& request, const std::string& path) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(request);
    const auto found = pages_.find(path);
    return found == pages_.end() ? http_page{"no such page", 404} : found->second;
}

} // namespace zv::test
