// Where the world is seen from, and the projections that it is seen through.
#pragma once

#include "base/vector.h"

namespace zv {

// The camera as drawing needs it; the scene's camera keeps it up to date.
struct view_point {
    vec3 eye{0, -4, 1};
    vec3 target{0, 0, 1};
};

inline view_point view;

inline constexpr float default_field_of_view = 50;

// The vertical angle of the window projection, in degrees.
inline float field_of_view = default_field_of_view;

// The size of the window in pixels.
int window_width();
int window_height();

// Stores the angle and loads the window projection with it, even one that shows nothing, such as 0 or 180. An
// angle that is not finite is ignored.
void apply_fov(float degrees);

// Loads the model-view matrix with the look from eye to target, z up.
void load_look_at(const view_point& from);

// The place of an inset picture: its lower left corner in pixels from the window's top left, and its size.
struct inset_area {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
};

// Bracket the drawing of inset pictures with a square projection.
void begin_inset_projection();
void end_inset_projection();

// Looks at the target along +y from 3 units away, and draws into the area from now on. The light stays as the
// scene's camera placed it, and the camera itself does not move.
void begin_inset_view(const inset_area& area, vec3 target);

} // namespace zv
