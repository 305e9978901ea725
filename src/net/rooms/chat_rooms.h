#pragma once

#include "net/connection/network.h"

#include <chrono>
#include <string>
#include <string_view>

namespace zv {

// The first four chat tabs can each hold a chat room.
inline constexpr int chat_room_count = 4;

// A chat tab's own connection to a lobby server: it brings the room's chat and its list of names.
class ChatRoomConnection {
public:
    // It starts with the anonymous login of the host settings.
    explicit ChatRoomConnection(int tab);

    // Connects with the stored login, as a spectator.
    bool connect(std::string_view address);

    // Stores the login and connects.
    bool connect_as(std::string_view address, std::string_view user, std::string_view password);

    // False when there was no connection.
    bool disconnect() { return network_.close(); }

    bool is_connected() const { return network_.is_connected(); }

    // Sends a line, given without its line feed.
    bool send_line(std::string_view line) { return network_.net_send_buf(line); }

    // Tells the user, on the room's tab, that its server is gone, and disconnects.
    void lose_contact();

    // Handles one line, when one has arrived, and keeps the connection alive.
    void poll();

    int tab() const { return tab_; }

private:
    void keep_alive();

    Network network_;
    int tab_;
    std::string user_;
    std::string password_;
    std::chrono::steady_clock::time_point next_ping_;
};

// Creates the idle slots, and closes and releases them.
void create_chat_rooms();
void destroy_chat_rooms();

// The slot of a chat tab; null for a tab that has none.
ChatRoomConnection* chat_room_of_tab(int tab);

// Polls each slot once.
void poll_chat_rooms();

// Makes the current chat tab a room of the lobby at the address.
void chat_room_join(std::string_view address, std::string_view room);

// Hangs up the current chat tab's room.
void chat_room_close_current();

} // namespace zv
