// Between the world and the window, with the matrices and the viewport now in force.
#pragma once

#include "base/vector.h"

#include <optional>

namespace zv {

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
