// Gripping: a hand whose grip is on hinges itself to the first thing it touches.
#pragma once

#include "base/vector.h"
#include "game/physics/geoms.h"
#include "game/state/player.h"

namespace zv {

// Whether a hand grips, or will from the next frame on.
bool hand_will_grip(const player& who, int hand);

// Asks for the grip of body_l_hand or body_r_hand. The hand takes its gripping shape for
// grip_state::gripping and its normal one for anything else, unchanged included.
void player_set_grip(int slot, int body, grip_state state);

// Turns the grip of that hand on or off and restarts the preview; refused while frames are simulated.
void player_toggle_grip(int slot, int body);

// Shapes every hand to suit its grip.
void refresh_hand_geoms();

// Makes a player's pending grips the effective ones; an opened hand lets go.
void apply_pending_grips(player& who);

// A gripping hand has touched a geom at this point. True when that is the object it now holds.
bool grab(player& who, int hand, dGeomID touched, dvec3 point);

// The record of what a hand holds; null while it holds nothing.
const geom_info* held_geom_info(const player& who, int hand);

// Makes both hands let go.
void destroy_grip_joints(player& who);

// Makes a ghost's hands hold the counterparts of what its fighter's hands hold.
void copy_grips_to_ghost(const player& fighter, player& ghost);

} // namespace zv
