/*
 * Holds one lobby connection per chat tab that can have a room, and drives them by polling.
 * Joining stores the user's account as the login, connects and asks for the room; each poll then
 * passes at most one line to parse_chat_room_line and sends a ping when one is due. The slots
 * exist only between create_chat_rooms and destroy_chat_rooms, and lookups in between those calls
 * go by tab index.
 */
#include "net/rooms/chat_rooms.h"

#include "base/account.h"
#include "base/checks.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "net/rooms/chat_room_lines.h"

#include <array>
#include <cstdio>
#include <memory>

namespace zv {
namespace {

using std::chrono::steady_clock;

std::array<std::unique_ptr<ChatRoomConnection>, chat_room_count> chat_rooms;

} // namespace

ChatRoomConnection::ChatRoomConnection(int tab) : tab_(tab) {
    // The setting holds the user name first and the password second.
    text_reader(host_value(host_setting::anonymous_login)).scan(user_, password_);
}

bool ChatRoomConnection::connect(std::string_view address) {
    if (!network_.init(address)) {
        print_error("network init failed\n");
        return false;
    }
    next_ping_ = steady_clock::now() + ping_interval;
    send_line(mlogin_line(user_, password_));
    send_line("SPEC");
    return true;
}

bool ChatRoomConnection::connect_as(std::string_view address, std::string_view user,
                                    std::string_view password) {
    // The login is stored before connecting and stays stored if that fails; a later connect, such
    // as one for a FORWARD line, sends it again.
    user_ = user;
    password_ = password;
    return connect(address);
}

void ChatRoomConnection::lose_contact() {
    chat_echo_to(tab_, lost_contact_message, msg_type::system);
    disconnect();
}

void ChatRoomConnection::poll() {
    if (!is_connected()) {
        return;
    }
    if (const auto message = network_.net_fetch_buf()) {
        // Handling the line can itself change the connection, because a FORWARD line calls connect
        // on this same object.
        parse_chat_room_line(*this, message->text());
    } else if (!is_connected()) {
        // The room was connected on entry, so the connection ended during the fetch. This is the
        // only time the user is told, as later polls return at the top.
        lose_contact();
    }
    keep_alive();
}

void ChatRoomConnection::keep_alive() {
    if (is_connected() && steady_clock::now() > next_ping_) {
        next_ping_ = steady_clock::now() + ping_interval;
        std::puts("PING");
        send_line("PING");
    }
}

void create_chat_rooms() {
    for (int tab = 0; tab < chat_room_count; ++tab) {
        chat_rooms[tab] = std::make_unique<ChatRoomConnection>(tab);
    }
}

void destroy_chat_rooms() {
    chat_rooms = {};
}

ChatRoomConnection* chat_room_of_tab(int tab) {
    // Null both for a tab outside 0 to 3 and for a slot that has not been created.
    return is_index_of(tab, chat_rooms) ? chat_rooms[tab].get() : nullptr;
}

void poll_chat_rooms() {
    for (const auto& room : chat_rooms) {
        if (room) {
            room->poll();
        }
    }
}

void chat_room_join(std::string_view address, std::string_view room) {
    const int tab = chat_get_current();
    ChatRoomConnection* connection = chat_room_of_tab(tab);
    if (connection == nullptr) {
        show_system_message("no chat slot is free on this tab; use one of the first four");
    } else if (connection->connect_as(address, account_name, account_password)) {
        // The tab gets its title, name and type only after a successful connect, so a failed
        // attempt leaves its labels as they were.
        connection->send_line("join " + std::string(room));
        chat_set_tab_title(tab, room);
        // The name is what titles the tab again after a video reset.
        chat_set_channel_name(tab, room);
        chat_set_channel_type(tab, channel_type::room);
    }
}

void chat_room_close_current() {
    if (ChatRoomConnection* connection = chat_room_of_tab(chat_get_current())) {
        connection->disconnect();
    }
}

} // namespace zv
