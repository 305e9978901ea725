#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Asked now and then during a long wait; true ends the wait.
using cancel_check = std::function<bool()>;

// A TCP client socket that never waits longer than it is told to.
class tcp_socket {
public:
    tcp_socket() = default;
    ~tcp_socket() { close(); }
    tcp_socket(const tcp_socket&) = delete;
    tcp_socket& operator=(const tcp_socket&) = delete;

    // Connects to the first IPv4 address of the host.
    bool connect(const std::string& host, int port, std::chrono::milliseconds limit,
                 const cancel_check& cancelled = {});

    void close();
    bool is_open() const { return descriptor_ != no_descriptor; }

    // Whether bytes, or the end of the stream, arrive within the limit.
    bool wait_readable(std::chrono::milliseconds limit) const;

    // Reads what has arrived and returns its size, which may be 0; nothing when the stream has ended.
    std::optional<std::size_t> receive(std::span<char> buffer);

    // Sends every byte, waiting at most the limit for room before each piece.
    bool send(std::string_view bytes, std::chrono::milliseconds limit);

    // Why the last call failed, and the system's number for it; 0 for a host that could not be found.
    const std::string& error_text() const { return error_text_; }
    int error_number() const { return error_number_; }

private:
    static constexpr int no_descriptor = -1;

    bool fail(int error);

    int descriptor_ = no_descriptor;
    int error_number_ = 0;
    std::string error_text_;
};

} // namespace zv
