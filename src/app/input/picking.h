#pragma once

#include "scene/camera/projection.h"
#include "scene/events.h"

// Selecting players, joints and hands with a ray through the mouse position.

namespace zv {

enum class pick_action { hover, click, shift_click };

// Hovering selects a joint or a hand of the selected player. A click selects a player, changes the joint
// or toggles the grip.
void pick_joint(pick_action action, const mouse_ray& ray);

// What the last ray hit.
pick_target pick_kind();

} // namespace zv
