/*
 * Runs one connection to a server: init() connects, net_send_buf() and send_all() write, and
 * net_fetch_buf() moves received bytes through the message buffer and returns one message at a
 * time. Failed reads and malformed input end in drop(), which keeps the reason, closes the socket
 * and empties the buffer, so no half message reaches the next connection. A failed send only
 * records its error and leaves the connection open.
 */
#include "net/connection/network.h"

#include "base/format.h"
#include "base/math/md5.h"
#include "base/number_readers.h"
#include "base/text/strings.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::chrono::seconds connect_limit{5};
constexpr std::chrono::seconds send_limit{1};

bool is_line_break(char character) {
    return character == '\n' || character == '\r' || character == '\0';
}

// "host" or "host:port", with the port read as far as it is a number, and 0 when it is none. Nothing when no
// port follows the ':', or when the port lies beyond those that a socket has.
std::optional<host_address> split_address(std::string_view address) {
    constexpr std::size_t max_host_length = 255;
    constexpr int highest_port = 65535;
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) {
        return host_address{std::string(address.substr(0, max_host_length)), default_game_port};
    }
    const std::string_view port = address.substr(colon + 1);
    const int number = int_or_zero(port);
    if (port.empty() || number < 0 || number > highest_port) {
        return std::nullopt;
    }
    return host_address{std::string(address.substr(0, std::min(colon, max_host_length))), number};
}

std::string connect_error_text(const tcp_socket& socket) {
    if (socket.error_number() == 0) {
        return socket.error_text();
    }
    return string_printf("socket wsa error %i (%s)", socket.error_number(), socket.error_text().c_str());
}

} // namespace

std::string address_text_of(const host_address& address) {
    return string_printf("%s:%i", address.name.c_str(), address.port);
}

std::string mlogin_line(std::string_view name, std::string_view password) {
    return "mlogin " + std::string(name) + " " + md5_string_hex(password);
}

bool Network::init(std::string_view address, const cancel_check& cancelled) {
    close();
    error_text_.clear();
    const auto parsed = split_address(str_trim(address));
    if (!parsed) {
        error_text_ = "invalid port in " + std::string(address);
        return false;
    }
    // Kept before connecting, so that address_text() can name the server even when the connection
    // fails. An address that did not parse leaves the earlier one in place.
    address_ = parsed;
    if (!socket_.connect(parsed->name, parsed->port, connect_limit, cancelled)) {
        error_text_ = connect_error_text(socket_);
    }
    return is_connected();
}

bool Network::close() {
    if (!is_connected()) {
        return false;
    }
    net_send_buf("QUIT");
    // The empty reason also wipes the error that a failed "QUIT" may have left.
    drop({});
    return true;
}

std::string Network::address_text() const {
    const auto address = address_ ? address_ : host_address_of(host_setting::game_host);
    return address ? address_text_of(*address) : std::string();
}

bool Network::send_all(std::string_view bytes) {
    const bool sent = socket_.send(bytes, send_limit);
    error_text_ = sent ? std::string_view() : socket_.error_text();
    return sent;
}

bool Network::net_send_buf(std::string_view line) {
    std::string text(line);
    // Only the line feed added below may end the line. A NUL is replaced as well, since
    // message_buffer rejects a line that holds one.
    std::ranges::replace_if(text, is_line_break, ' ');
    return send_all(text + '\n');
}

std::optional<net_message> Network::net_fetch_buf() {
    // Buffered messages go out before the socket is read again, so whole messages that came just
    // ahead of the stream's end or of malformed bytes are still delivered.
    do {
        if (auto message = received_.take()) {
            return message;
        }
    } while (is_connected() && receive_more());
    return std::nullopt;
}

bool Network::receive_more() {
    // This must come before receive(): malformed bytes may have filled the buffer, which leaves no
    // space to read into.
    if (received_.malformed()) {
        drop("malformed packet");
        return false;
    }
    const auto size = socket_.receive(received_.free_space());
    if (!size) {
        drop(socket_.error_text());
        return false;
    }
    received_.add(*size);
    // Zero bytes end the loop in net_fetch_buf() without dropping the connection.
    return *size > 0;
}

void Network::drop(std::string_view reason) {
    error_text_ = reason;
    socket_.close();
    received_.clear();
}

} // namespace zv
