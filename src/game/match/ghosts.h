// The ghost preview: between turns, copies of the fighters play the coming turn over and over.
#pragma once

#include "game/state/world_state.h"

#include <array>

namespace zv {

// Bits of ghost_mode_def::flags.
inline constexpr int ghost_flag_fade = 0x2;        // ghosts fade as the preview runs
inline constexpr int ghost_flag_turn_length = 0x4; // the preview lasts as long as the first turn
inline constexpr int ghost_flag_toggles = 0x8;     // choosing the row again stops the preview

struct ghost_mode_def {
    const char* name;
    int frames;
    int flags;
};

// Indexed by world.ghost_mode_row.
inline constexpr std::array<ghost_mode_def, 6> ghost_mode_table{{
    {"", 100, 0xb},
    {"long", 400, 0x3},
    {"turnframe", -1, 0x6},
    {"stats", 100, 0x1b},
    {"console", 100, 0xb},
    {"slow", 100, 0x3},
}};

// Whose ghosts the user wants to see at the end of a turn.
inline ghost_view ghost_selection = ghost_view::one;

// Makes a row of ghost_mode_table the one in force, without starting or stopping anything.
void ghost_select_row(int row);

// Chooses a row as the user does: it starts, restarts or stops the preview.
void ghost_set_mode(int row);

// Freezes the fighters and previews one of them (or nobody, with no_player), or all.
void ghost_start_one(int fighter);
void ghost_start_all();

// Ends the preview and leaves the match paused.
void ghost_stop();

// Computes a running preview anew. Call it whenever the input or the selected player has changed.
void ghost_restart();

// Shows or hides the ghost of the selected player, or the ghosts of all.
void ghost_toggle_one();
void ghost_toggle_all();

// A spectator's click on a fighter: goes round from its ghost to all ghosts and to none.
void ghost_cycle(int fighter);

// Whether the preview has been computed to its end, and now only loops.
bool ghost_ready();

// Computes the preview's next frame.
void ghost_simulate_frame();

// Poses the ghosts as in the next of the computed frames.
void ghost_show_next_frame();

} // namespace zv
