// Rings and outlines on the floor, and filled shapes in the window. All are in the draw colour.
#pragma once

#include "base/vector.h"
#include "render/fixed/draw_state.h"
#include "render/textures/texture.h"

namespace zv {

struct ring_radii {
    float inner = 0;
    float outer = 0;
};

// A level ring. The texture, when there is one, repeats 16 times around it.
void draw_flat_ring(vec3 centre, ring_radii radii, blending blend = blending::normal,
                    const texture* picture = nullptr);

// The edge of a level square. Only the shader path heeds the width.
void draw_square_outline(vec3 centre, float width, float side);

// Between two corners, in window pixels.
void draw_rect_2d(float x1, float y1, float x2, float y2);

// A part of a ring; the angles are in degrees.
struct disk_sector {
    ring_radii radii;
    int slices = 32;
    int loops = 1;
    float start = 0;
    float sweep = full_turn_degrees;
};

// Around a point in window pixels.
void draw_partial_disk_2d(float x, float y, const disk_sector& sector, blending blend = blending::normal);

} // namespace zv
