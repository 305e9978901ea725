#pragma once

#include "base/hosts.h"
#include "net/connection/message_buffer.h"
#include "platform/socket.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// How often a client tells its server that it is still there.
inline constexpr std::chrono::milliseconds ping_interval{20'000};

// What the user is told when a server has gone away.
inline constexpr std::string_view lost_contact_message = "Disconnected. Lost contact with server";

// "host:port".
std::string address_text_of(const host_address& address);

// The line that logs in on a game server or a lobby, without its line feed. Only a digest of the password
// is in it.
std::string mlogin_line(std::string_view name, std::string_view password);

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
    bool send_all(std::string_view bytes);

    // The same for a text and a line feed after it. A line break in the text goes out as a blank, so that
    // no name can bring a command of its own.
    bool net_send_buf(std::string_view line);

    // The next whole line or packet. Nothing when none has arrived yet, or when the stream has ended or
    // is malformed, which drops the connection.
    std::optional<net_message> net_fetch_buf();

private:
    bool receive_more();
    void drop(std::string_view reason);

    tcp_socket socket_;
    message_buffer received_;
    std::string error_text_;
    std::optional<host_address> address_;
};

} // namespace zv
