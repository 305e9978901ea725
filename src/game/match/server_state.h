// Taking over what the game server has sent for a turn.
#pragma once

#include "game/state/player.h"

namespace zv {

// Whether every fighter's turn has arrived, and the server's state for it.
bool all_players_ready();

// Moves the fighters and objects to where the server has them, with their totals. Nothing
// happens, and the result is false, unless the state of every fighter is complete.
bool apply_received_state();

// Takes the fighters' injuries and scores from server_result.
void apply_server_totals();

// Forgets which lines have arrived for this turn.
void clear_received_bits();

// Sets all of a player's motors from received.hinge_fmax, or from received.hinge_vel, at once.
void apply_received_hinge_forces(const player& who);
void apply_received_hinge_velocities(const player& who);

} // namespace zv
