#pragma once

#include "base/fixed_string.h"

#include <array>
#include <string_view>

namespace zv {

inline constexpr int max_spectators = 32;
inline constexpr int spectator_list_count = 8;

// The names of those who watch a room; the first empty name ends the list.
using spectator_list = std::array<fixed_string<32>, max_spectators>;

// One list per chat tab; list 0 is the game room's.
inline std::array<spectator_list, spectator_list_count> spectator_names;

// Replaces a list by the names of a SPECS line and returns how many there are.
int read_spectator_list(spectator_list& list, std::string_view text);

// Empties every list.
void clear_spectator_lists();

} // namespace zv
