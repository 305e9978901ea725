/*
 * Connects to a game server or lobby, introduces the player and then, poll by poll, passes
 * incoming messages to the line parser and sends pings. Either connect first clears away the
 * previous session. All of it works on the one `game_socket`, so a new connection ends the old
 * one.
 */
#include "net/game_server/client.h"

#include "base/account.h"
#include "base/format.h"
#include "base/message_log.h"
#include "game/bouts/bout_list.h"
#include "game/customs/pending_customs.h"
#include "game/match/match_setup.h"
#include "game/state/world_state.h"
#include "net/events.h"
#include "net/game_server/lines/server_lines.h"
#include "net/game_server/senders.h"
#include "net/rooms/chat_rooms.h"

namespace zv {
namespace {

// The pace at which the server's messages are handled: a few at a time, and not on every poll.
constexpr int messages_per_read = 2;
// With the limit above, at most two messages are handled in three polls.
constexpr int polls_per_read = 3;

server_stream stream;
int polls_since_read = 0;
std::int64_t next_ping_tick = 0;

// Leaves the present server and shows an empty match until the next one starts its own.
void prepare_for_new_server() {
    net_disconnect();
    if (ChatRoomConnection* room = chat_room_of_tab(main_tab)) {
        room->disconnect();
    }
    // Parsing starts afresh, so nothing half-read from the last server mixes with the next one's
    // lines.
    stream = {};
    customs_reset_all();
    start_match(match_kind::network, edit_rules);
}

bool connect_or_report(const char* failure, const std::string& address) {
    if (game_socket.init(address)) {
        return true;
    }
    show_system_message(
        string_printf("%s %s %s", failure, address.c_str(), game_socket.error_text().c_str()));
    return false;
}

void read_messages() {
    // The connection is tested before each message, because handling the previous one may have
    // closed it.
    for (int handled = 0; handled < messages_per_read && net_is_connected(); ++handled) {
        const auto message = game_socket.net_fetch_buf();
        if (!message) {
            // No message usually means that none is waiting. Only a connection that broke during
            // the fetch is reported to the user.
            if (!net_is_connected()) {
                net_lost_contact();
            }
            return;
        }
        parse_server_message(stream, message->text(), message->values());
    }
}

} // namespace

bool net_connect_server(std::string_view address) {
    // Copied first, as the view may point into `last_server_address`, which is overwritten next.
    // That address is kept even if connecting fails.
    const std::string wanted(address);
    last_server_address = wanted;
    prepare_for_new_server();
    whisper_partner.clear();
    chat_set_channel_type(main_tab, channel_type::server);
    if (!connect_or_report("Failed to connect to", wanted)) {
        return false;
    }
    net_send_nick(account_name);
    net_send_mlogin(account_name, account_password);
    net_send_stats();
    // Asked again after the sends, so that `server_connected` is called only while the connection
    // stands.
    if (!net_is_connected()) {
        return false;
    }
    on_net.server_connected();
    show_system_message("Connected to " + wanted);
    return true;
}

bool net_connect_lobby(std::string_view address, std::string_view room) {
    prepare_for_new_server();
    if (!connect_or_report("Failed to connect to lobby", std::string(address))) {
        return false;
    }
    // Unlike a game server, a lobby neither changes `last_server_address` nor triggers
    // `server_connected`.
    chat_set_channel_type(main_tab, channel_type::server);
    net_send_join(room);
    return net_is_connected();
}

bool net_is_connected() {
    return game_socket.is_connected();
}

bool in_network_game() {
    return is_multiplayer() && net_is_connected();
}

void net_disconnect() {
    game_socket.close();
    clear_bout_list();
}

void close_game_connection() {
    net_disconnect();
}

void net_lost_contact() {
    net_disconnect();
    show_system_message(lost_contact_message);
}

std::string net_server_address() {
    return game_socket.address_text();
}

void net_poll() {
    if (++polls_since_read == polls_per_read) {
        polls_since_read = 0;
        read_messages();
    }
    // Tested after reading, which may have lost the connection. The next ping is timed from this
    // one: sent at tick 500 with an interval of 100, it is followed by one at tick 601, as the
    // comparison is strict.
    if (net_is_connected() && next_ping_tick < game.frame_tick) {
        next_ping_tick = game.frame_tick + ping_interval.count();
        net_send_line("PING");
    }
}

} // namespace zv
