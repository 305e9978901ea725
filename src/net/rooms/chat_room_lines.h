#pragma once

#include "net/rooms/chat_rooms.h"

#include <string_view>

namespace zv {

// Acts on one line of a chat room's server. Comments and unknown commands are ignored.
void parse_chat_room_line(ChatRoomConnection& room, std::string_view line);

} // namespace zv
