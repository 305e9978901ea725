/*
 * Limits and mixes colours, looking them up by id where one is given.
 */
#include "base/colors.h"

#include <algorithm>

namespace zv {

vec3 color_get_rgb_clamped(int id) {
    const vec3 rgb = color_get_rgb(id);
    return {std::min(rgb.x, 1.0f), std::min(rgb.y, 1.0f), std::min(rgb.z, 1.0f)};
}

vec3 color_blend_toward(int id, vec3 color, float t) {
    return lerp(color, color_get_rgb_or(id, color_red), t);
}

vec3 color_lerp(vec3 a, vec3 b, float t) {
    // Only a `t` above 1 is held; one below 0 reaches lerp unchanged.
    return t > 1 ? a : lerp(b, a, t);
}

} // namespace zv
