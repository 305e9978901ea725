#pragma once

#include "base/fixed_string.h"
#include "game/rules/game_rules.h"

#include <array>

namespace zv {

inline constexpr int max_room_players = 32;
inline constexpr int no_room = -1;

// One room, as the master server describes it.
struct server_info {
    int slot = no_room; // position in arrival order
    fixed_string<128> address;
    fixed_string<128> name;
    fixed_string<128> description;
    std::array<fixed_string<32>, max_room_players> players; // the first empty name ends the list
    int max_users = 0;
    int users = 0;
    int buddies_present = 0;
    int extra = 0;
    bool has_server_line = false;
    game_rules rules{.mod = ""}; // no mod until a NEWGAME line names one
};

// The columns by which rooms can be sorted.
enum class room_column { slot, description, mod, users, name };
enum class sort_direction { ascending, descending };

// Whether room a is listed before room b.
bool room_sorts_before(const server_info& a, const server_info& b, room_column column,
                       sort_direction direction);

} // namespace zv
