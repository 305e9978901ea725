// Where each mode puts the eye and the target, given the angles and the distance in camera_state.
#pragma once

#include "base/vector.h"

namespace zv {

// How close to the floor a free camera may come.
inline constexpr float lowest_camera_height = 0.3f;

// The level unit vector at an angle measured clockwise from +y, as the free modes count their yaw.
vec3 heading(float yaw);
// Where a free camera looks.
vec3 camera_direction();

// The default camera: the eye on a level circle around the target.
void place_on_orbit();
// The free camera: the target one unit ahead of the eye.
void place_free();
// The free orbital camera: the eye behind the target.
void place_orbital();
// The shop camera: the eye circles the fighter and looks past it.
void place_shop();

} // namespace zv
