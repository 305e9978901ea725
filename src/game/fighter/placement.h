// Standing the fighters up for the start of a match.
#pragma once

#include "base/vector.h"
#include "game/state/player.h"

namespace zv {

// Turns a whole ragdoll about the vertical through its head.
void rotate_player(const player& who, double angle_in_degrees);

// Puts a fighter at rest in its stance, moved by x and z and with its stomach at y.
void apply_stance(const player& who, dvec3 offset);

// Stands the fighters where the rules have them meet.
void place_players_engage();

} // namespace zv
