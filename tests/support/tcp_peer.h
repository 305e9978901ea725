#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace zv::test {

// A server on a free loopback port that the test plays by hand, one client at a time. Every wait ends
// after a generous limit.
class tcp_peer {
public:
    static constexpr std::chrono::milliseconds patience{30'000};

    tcp_peer();
    ~tcp_peer();
    tcp_peer(const tcp_peer&) = delete;
    tcp_peer& operator=(const tcp_peer&) = delete;

    // "127.0.0.1:<port>".
    std::string address() const;

    // From the next client on, speaks TLS as the server of this context.
    void use_tls(SSL_CTX* context) { tls_ = context; }

    // Hangs up on the present client and waits for the next.
    bool accept(std::chrono::milliseconds limit = patience);

    void send(std::string_view bytes);

    // From now on every byte travels in a segment of its own.
    void send_single_bytes() { single_bytes_ = true; }

    // The next line without its line end; nothing when the client has hung up or stays silent.
    std::optional<std::string> read_line();

    // Skips lines up to one that starts with the prefix and returns it; empty when none comes.
    std::string await_line(std::string_view prefix);

    // The next `count` bytes, or as many as come.
    std::string read_bytes(std::size_t count);

    // Everything up to the client's hanging up.
    std::string read_rest() { return read_bytes(std::string::npos); }

    // Ends the stream but goes on listening, to see the client hang up in turn.
    void stop_sending();

    void hang_up();

private:
    bool receive();

    SSL_CTX* tls_ = nullptr;
    SSL* session_ = nullptr;
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    bool single_bytes_ = false;
    std::string received_;
};

// An address at which connections are refused.
std::string dead_address();

// A binary packet: the head, a NUL, the count word, the values and a line feed.
std::string packet(std::string_view head, const std::vector<std::int32_t>& values);

} // namespace zv::test
