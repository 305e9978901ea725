// The one current draw colour, and the background colour.
#pragma once

#include "base/vector.h"

namespace zv {

// Read by every drawer on both paths. Set it through the functions below, which keep GL in step.
inline rgba draw_color{0, 0, 0, 0};

// The background of the fixed path, which its shadows are a shade of.
inline vec3 clear_color{1, 1, 1};

void set_draw_color(float r, float g, float b, float a);
void set_draw_color_rgb(float r, float g, float b);

void set_color_vec(vec3 color, float alpha = 1);
void set_color_rgba(rgba color);

// By row of the colour table. An id that is not in the table draws in the text colour.
void set_color_id(int id);
void set_color_id_alpha(int id, float alpha);
// Takes the fallback when the id is "none" or not in the table.
void set_color_id_or(int id, int fallback_id, float alpha = 1);

// Remembers the background colour and has GL clear with it.
void set_clear_color_v(vec3 color);

} // namespace zv
