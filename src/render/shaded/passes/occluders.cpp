#include "render/shaded/passes/occluders.h"

#include "base/math/min_heap.h"
#include "render/shaded/bounded_list.h"
#include "render/world_look.h"

namespace zv {

namespace {

constexpr std::size_t max_occluders = 12;

// An occluder this near to a position, in radii, stands for the very object that is being shaded.
constexpr float own_occluder_reach = 0.2f;

// The lowest come first: those that are near, and on the side of the light.
float occluder_rank(vec3 offset, float radius) {
    constexpr float weight_at_the_side = 0.6f;
    constexpr float gain_towards_light = 0.1f;
    const float towards_light = dot(offset.normalized(), world_shader_settings.ambient_light_dir);
    const float weight = towards_light * gain_towards_light + weight_at_the_side;
    return radius * radius * vec_length_sq(offset) / (weight * weight);
}

} // namespace

void set_occluders(const shader_program& program, std::span<const occluder_sphere> occluders) {
    for (std::size_t i = 0; i < max_occluders; ++i) {
        const occluder_sphere sphere = i < occluders.size() ? occluders[i] : occluder_sphere{};
        program.set(uniform::occa + i, sphere.centre, sphere.radius);
    }
}

void choose_occluders(vec3 position, const shader_program& program) {
    if (!program.has(uniform::occa)) {
        return;
    }
    FloatMinHeap<const occluder_sphere*> candidates;
    for (const occluder_sphere& sphere : occluder_list()) {
        const vec3 offset = sphere.centre - position;
        if (vec_length(offset) >= own_occluder_reach * sphere.radius) {
            candidates.push(occluder_rank(offset, sphere.radius), &sphere);
        }
    }
    bounded_list<occluder_sphere, max_occluders> chosen;
    while (!candidates.empty() && chosen.entries().size() < max_occluders) {
        chosen.push(*candidates.pop());
    }
    set_occluders(program, chosen.entries());
}

} // namespace zv
