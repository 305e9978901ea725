// Blood that stays on the floor. Each stained cell of the floor owns a patch of one large render target.
#pragma once

#include "base/vector.h"

namespace zv {

// Paints a splat with splashes around it. One of an absurd place or size is ignored.
void stain_floor(vec3 position, vec3 velocity, float size, vec3 color);

// Removes every stain. May be called on either path, and without a window.
void clear_floor_stains();

// Adds what was painted since the last frame to the patches, and draws them on the floor.
void draw_floor_stains();

} // namespace zv
