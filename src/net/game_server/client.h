#pragma once

#include "net/connection/network.h"

#include <string>
#include <string_view>

namespace zv {

// The version of the line protocol that this client speaks.
inline constexpr int protocol_version = 30;

// The chat tab on which the game server speaks.
inline constexpr int main_tab = 0;

// The connection to a game server or to the lobby. Main thread only.
inline Network game_socket;

// The address of the last net_connect_server call.
inline std::string last_server_address;

// Connects to a game server and introduces the player. A failure is shown in the message log.
bool net_connect_server(std::string_view address);

// Connects to a lobby and asks for a room; the lobby then forwards the client to the room's server.
bool net_connect_lobby(std::string_view address, std::string_view room);

bool net_is_connected();

// Whether the match is a multiplayer one and its server is still there.
bool in_network_game();

// Hangs up and empties the room's queue.
void net_disconnect();

// Leaves the game server for good, at the end of the program.
void close_game_connection();

// Tells the user that the server is gone, and disconnects.
void net_lost_contact();

// "host:port" of the current or last server.
std::string net_server_address();

// Once per frame step in a network game: handles what the server has sent and keeps the connection alive.
void net_poll();

} // namespace zv
