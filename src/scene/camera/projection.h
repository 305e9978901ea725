// Between the world and the window, as the last 3-D view was drawn: the same from any hook, handler or
// moment between frames, for a script's point and for the mouse's ray.
#pragma once

#include "base/vector.h"

#include <optional>

namespace zv {

// Keeps the matrices and the viewport now in force as those of the 3-D view being drawn.
void keep_drawn_view();
// Until a view is drawn in a new window, the matrices in force are used.
void forget_drawn_view();

// The window position of a world point: x from the left, y from the top, and the depth in z.
dvec3 project_to_screen(dvec3 point);

// The line of sight through a window pixel.
struct mouse_ray {
    dvec3 near_point{};
    dvec3 far_point{};
};

mouse_ray unproject_mouse(int x, int y);

// The window position of a body part's centre.
dvec3 project_body(int player_index, int body);
// The window position of a label that floats above a body part.
dvec3 project_body_label(int player_index, int body);
// The window position of a joint's anchor.
dvec3 project_joint(int player_index, int joint);
// The same for the selected joint, if there is one.
std::optional<dvec3> project_selected_joint();

} // namespace zv
