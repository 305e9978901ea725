#pragma once

#include "base/fixed_string.h"

#include <array>
#include <string_view>

namespace zv {

inline constexpr int max_bouts = 32;

// The client id of the BOUT line that closes a list.
inline constexpr int end_of_bouts = -1;

// One player of a room's queue, as a BOUT line announces it.
struct bout_player {
    int id = 0;    // client id; 0 in an unused row
    int qi = 0;    // games played
    int rank = 0;  // 0 or below: unranked
    int title = 0; // stars under the belt line
    int fifth_number = 0;
    int flags = 0;
    int last_number = 0;
    fixed_string<256> name;
    char glyph = ' '; // shows the highest status flag
};

// A row of the queue: the player and a label such as "White BELT, RANK 3".
struct bout_entry : bout_player {
    fixed_string<256> belt_label;
};

// The room's queue as last completed by the server. The first rows fight; the game context's num_bouts
// says how many rows are in use.
inline std::array<bout_entry, max_bouts> bout_list;

// The own player's place among those who wait: its row minus 1.
inline int queue_position = 0;

// Reads the text of a BOUT line; fields that are missing stay zero.
bout_player parse_bout_line(std::string_view text);

// The character that stands for the highest status flag; a blank for none.
char player_flag_glyph(int flags);

// Takes row `index` of the list that the server is sending; the end marker publishes the list. False when
// there is no such row.
bool bout_list_update(int index, const bout_player& announced);

// Whether the own player fights in the current bout.
bool bout_list_has_own_player();

// Whether the own player is anywhere in the queue, fighting or waiting.
bool own_player_in_queue();

// Empties the published list.
void clear_bout_list();

} // namespace zv
