// A ragdoll: 21 bodies, the spheres of its 20 joints and the hinges between them.
#pragma once

#include "base/vector.h"
#include "game/state/player.h"

namespace zv {

// Builds the ragdoll of the next free slot from active_mod_world. Ghosts start disabled.
void create_player();

// Makes every ragdoll whole and unhurt, without input, grips or motors, in the pose it was built in.
void reset_players();

// Takes a ragdoll into the physics, or out of it.
void enable_player(player& who);
void disable_player(player& who);

// Whether a body has its normal sides, or those of a gripping hand.
enum class body_size { normal, gripping };

void apply_body_sides(const player& who, int body, body_size size);

// Lets the hinge of a joint go, and the two ends collide with everything, their own fighter included.
void detach_hinge(const player& who, int joint);

// Lets a hinge swing as far as a fractured joint does.
void set_fracture_stops(const player& who, int joint);

} // namespace zv
