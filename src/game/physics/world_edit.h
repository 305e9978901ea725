// Changes that scripts make to the live world. Each is also stored in active_mod_world, so that an
// export keeps it. Indices must name something that exists. A value that the physics cannot take changes
// nothing and gives false.
#pragma once

#include "base/vector.h"
#include "game/state/player.h"

namespace zv {

bool edit_joint_radius(player& who, int joint, double radius);
bool edit_joint_pos(player& who, int joint, dvec3 position);
bool edit_body_pos(player& who, int body, dvec3 position);
bool edit_body_sides(player& who, int body, dvec3 sides);

// Takes effect when the world is next built. The groin keeps its rotation.
bool edit_body_rotation(player& who, int body, dvec3 angles);

// These reach the object of the match and that of the preview. Colour, visibility and flags need no
// call: both read them from the record.
bool edit_object_pos(int object, dvec3 position);
bool edit_object_sides(int object, dvec3 sides);
bool edit_object_rot(int object, dvec3 angles);
bool edit_object_force(int object, dvec3 force);
bool edit_object_bounce(int object, double bounce);
bool edit_object_mass(int object, double mass);

} // namespace zv
