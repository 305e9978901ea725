// The floor as every pass knows it: its shape, its colour, and the two sides that it parts.
#pragma once

#include "base/vector.h"

namespace zv {

// The value of "fogcolor": the background, and the rate at which the fog swallows things.
rgba fog_uniform();
// What the sun adds to the colour of the floor.
vec3 sunlit_floor_share();
// The floor in the ambient light and in the sun.
vec3 lit_floor_color();

// The plane z = 0, out to the horizon, in the current GL colour.
void draw_floor_plane();

// Every object is drawn where it is, and once more as the floor reflects it.
enum class floor_side { above, mirrored };

// Whether the floor shows reflections.
bool floor_reflects();

// Keeps what is drawn in a scope to one side of a reflecting floor, and turns the faces of mirrored things
// right side out.
class floor_side_scope {
public:
    explicit floor_side_scope(floor_side side);
    ~floor_side_scope();
    floor_side_scope(const floor_side_scope&) = delete;
    floor_side_scope& operator=(const floor_side_scope&) = delete;
};

} // namespace zv
