#pragma once

#include "net/rooms/server_list.h"

#include <string_view>

namespace zv {

// Applies one line of the master server to the room that the list is filling in.
void parse_browse_line(ServerList& list, std::string_view line);

} // namespace zv
