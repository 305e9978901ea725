#pragma once

#include "net/connection/message_buffer.h"
#include "platform/socket.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A connection to a server that speaks in lines and binary packets. Reading never waits.
class Network {
public:
    Network() = default;
    ~Network() { close(); }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Connects to "host" or "host:port", closing an earlier connection first.
    bool init(std::string_view address, const cancel_check& cancelled = {});

    // Says "QUIT" and hangs up; false when there was no connection.
    bool close();

    bool is_connected() const { return socket_.is_open(); }

    // Why the last operation failed.
    const std::string& error_text() const { return error_text_; }

    // "host:port" of the last address given, or of the default game server.
    std::string address_text() const;

    // Whether more bytes, or the end of the stream, arrive within the time.
    bool readable(std::chrono::milliseconds wait) const { return socket_.wait_readable(wait); }

    // Sends every byte. A failure leaves it to the caller to close.
    bool net_send_buf(std::string_view bytes);

    // The next whole line or packet. Nothing when none has arrived yet, or when the stream has ended or
    // is malformed, which drops the connection.
    std::optional<net_message> net_fetch_buf();

private:
    bool take_address(std::string_view address);
    void drop(std::string_view reason);

    tcp_socket socket_;
    message_buffer received_;
    std::string error_text_;
    std::string host_;
    int port_ = 0;
};

} // namespace zv
