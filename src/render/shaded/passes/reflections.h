// Opaque objects that reflect the floor, the sky and each other.
#pragma once

#include "render/shaded/draw_list.h"

namespace zv {

// Whether the option is on and the card has built its programs.
bool frame_is_raytraced();

// Draws the opaque objects in the ambient light, polished; they reflect each other when the frame has
// shapes for rays to meet. Leaves the stencil buffer clear.
void draw_raytraced_objects();

// Whether a shape is near enough to an object to be traced ray by ray in its surface.
bool is_traced_in(const draw_item& item, const raytrace_record& shape);

// Deletes the buffers of the mesh that the reflectors show.
void release_world_mesh();

} // namespace zv
