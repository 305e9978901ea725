/*
 * Plays the server's side of a connection, plain or over TLS, for a test that decides each step.
 * accept() replaces the present client, and receive() then appends what arrives to received_, from
 * which read_line() and read_bytes() take their share, so that bytes beyond a line stay for the
 * next call. A session_ that is set sends all traffic through OpenSSL instead of the bare socket.
 */
#include "support/tcp_peer.h"

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace zv::test {
namespace {

// poll skips a negative descriptor and would sit out the limit, so a missing client is ruled out
// first. A hang-up counts as readable too; the read then yields 0.
bool becomes_readable(int descriptor, std::chrono::milliseconds limit) {
    pollfd watched{descriptor, POLLIN, 0};
    return descriptor >= 0 && ::poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

// Lowest byte first, whatever the machine: 258 becomes 02 01 00 00.
void append_word(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(word >> shift);
    }
}

} // namespace

tcp_peer::tcp_peer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, which lets the system choose a free one; getsockname then tells which.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    EXPECT_EQ(::bind(listener_, name, size), 0);
    EXPECT_EQ(::listen(listener_, SOMAXCONN), 0);
    EXPECT_EQ(::getsockname(listener_, name, &size), 0);
    port_ = ntohs(local.sin_port);
}

tcp_peer::~tcp_peer() {
    hang_up();
    ::close(listener_);
}

std::string tcp_peer::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

bool tcp_peer::accept(std::chrono::milliseconds limit) {
    hang_up();
    if (!becomes_readable(listener_, limit)) {
        return false;
    }
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    if (::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        return false;
    }
    if (tls_) {
        session_ = SSL_new(tls_);
        SSL_set_fd(session_, client_);
        // A client that does not trust the certificate hangs up here.
        return SSL_accept(session_) == 1;
    }
    return true;
}

void tcp_peer::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // With TCP_NODELAY set in accept(), the single bytes are not gathered into larger
        // segments.
        const std::size_t size = single_bytes_ ? 1 : bytes.size();
        const ssize_t sent = session_ ? SSL_write(session_, bytes.data(), static_cast<int>(size))
                                      : ::send(client_, bytes.data(), size, MSG_NOSIGNAL);
        // A client that has gone ends the sending quietly; tests may provoke just that.
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(sent);
    }
}

std::optional<std::string> tcp_peer::read_line() {
    while (received_.find('\n') == std::string::npos) {
        if (!receive()) {
            return std::nullopt;
        }
    }
    std::string line = read_bytes(received_.find('\n') + 1);
    // "ab\r\n" loses 2 characters and "ab\n" loses 1.
    line.resize(line.size() - (line.ends_with("\r\n") ? 2 : 1));
    return line;
}

std::string tcp_peer::await_line(std::string_view prefix) {
    // A client that only pings must not keep the wait alive.
    const auto deadline = std::chrono::steady_clock::now() + 2 * patience;
    // Each line may take 30 seconds, but the deadline is 60 for all: a ping every 10 seconds ends
    // the wait after about a minute.
    while (const auto line = read_line()) {
        if (line->starts_with(prefix)) {
            return *line;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            break;
        }
    }
    return {};
}

// With npos as the count the size is always smaller, so only a failed receive() ends the loop.
std::string tcp_peer::read_bytes(std::size_t count) {
    while (received_.size() < count && receive()) {
    }
    std::string bytes = received_.substr(0, count);
    received_.erase(0, count);
    return bytes;
}

// Only the sending half closes, so reads go on working.
void tcp_peer::stop_sending() {
    if (session_) {
        SSL_shutdown(session_);
    }
    ::shutdown(client_, SHUT_WR);
}

// May be called with no client, as accept() and the destructor do. Clearing received_ keeps one
// client's bytes from the next.
void tcp_peer::hang_up() {
    if (session_) {
        SSL_shutdown(session_);
        SSL_free(session_);
        session_ = nullptr;
    }
    if (client_ >= 0) {
        ::close(client_);
        client_ = -1;
    }
    received_.clear();
}

bool tcp_peer::receive() {
    std::array<char, 4096> bytes{};
    // OpenSSL may hold decrypted bytes that poll cannot see on the socket, so they are asked for
    // first.
    const bool readable = (session_ && SSL_pending(session_) > 0) || becomes_readable(client_, patience);
    ssize_t size = 0;
    if (readable) {
        size = session_ ? SSL_read(session_, bytes.data(), static_cast<int>(bytes.size()))
                        : ::recv(client_, bytes.data(), bytes.size(), 0);
    }
    if (size > 0) {
        received_.append(bytes.data(), size);
    }
    return size > 0;
}

std::string dead_address() {
    return "127.0.0.1:1";
}

// The count word is one more than the number of values: head "A" with the value 5 gives 41 00, 02
// 00 00 00, 05 00 00 00 and 0a.
std::string packet(std::string_view head, const std::vector<std::int32_t>& values) {
    std::string bytes(head);
    bytes += '\0';
    append_word(bytes, values.size() + 1);
    for (const std::int32_t value : values) {
        append_word(bytes, value);
    }
    return bytes + '\n';
}

} // namespace zv::test
