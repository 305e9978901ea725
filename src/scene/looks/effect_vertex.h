#pragma once

#include "base/vector.h"

#include <span>

namespace zv {

// One corner of a quad of a trail or a flame, laid out for drawing.
struct effect_vertex {
    rgba color;
    float u = 0;
    float v = 0;
    vec3 position;
};

// Draws every four corners as a quad, in the GL state that the caller has set.
void draw_effect_quads(std::span<const effect_vertex> corners);

} // namespace zv
