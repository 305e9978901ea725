// Fluid blood: the flying drops of one frame, chained into streams so that they can flow together.
#pragma once

#include "base/vector.h"
#include "render/shaded/meshes/vertices.h"

#include <span>

namespace zv {

// Queues a drop in the draw colour.
void add_blood_particle(vec3 position, vec3 velocity, float size);

struct blood_particle {
    vec3 position;
    vec3 velocity;
    float size = 0;
    rgba8 color{};
    // Its neighbours in the stream, where it has them.
    const blood_particle* before_previous = nullptr;
    const blood_particle* previous = nullptr;
    const blood_particle* next = nullptr;
    const blood_particle* after_next = nullptr;
};

// The drops of this frame.
std::span<const blood_particle> blood_buffer();

void clear_blood_buffer();

} // namespace zv
