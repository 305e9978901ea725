// One frame on the shader path. Its two halves draw nothing while the path is off.
#pragma once

#include "base/vector.h"

namespace zv {

// Draws the sky and empties the queues. The camera has to be in the model-view matrix.
void begin_shaded_frame();

// Draws everything that was queued since.
void render_world_shaded();

// The level border of a square in the draw colour; a width of 1 is 0.05 units.
void draw_square_frame(vec3 centre, float half_size, float width);

} // namespace zv
