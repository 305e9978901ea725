#pragma once

#include "game/rules/game_rules.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zv {

// What is kept from one line of a game server to the next.
struct server_stream {
    // TEAMS and ENGAGE lines come before the NEWGAME line that starts their match.
    game_rules incoming_rules;
};

// Acts on one line of a game server, or on the head and the values of one packet.
void parse_server_message(server_stream& stream, std::string_view line,
                          std::span<const std::int32_t> values = {});

} // namespace zv
