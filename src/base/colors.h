#pragma once

#include "base/color_list.h"
#include "base/vector.h"

#include <array>

namespace zv {

// Colour ids: color_none (0, "not set"), color_white, color_red ... color_text, color_msg_server ...
enum color_id : int {
#define ZV_COLOR_ID(name, ...) color_##name,
    ZV_COLORS(ZV_COLOR_ID)
#undef ZV_COLOR_ID
        color_count
};

// One named colour. Components may lie above 1.
struct color_def {
    const char* name;
    vec3 rgb;
};

// Indexed by colour id. The world-look settings change color_text to color_msg_urlsel; the rest is fixed.
inline std::array<color_def, color_count> color_table{
#define ZV_COLOR_ROW(name, r, g, b) color_def{#name, {r, g, b}},
    ZV_COLORS(ZV_COLOR_ROW)
#undef ZV_COLOR_ROW
};

// Ids that come from outside must pass this before they reach the readers below.
constexpr bool is_color_id(int id) {
    return id >= 0 && id < color_count;
}

// `id`, or `fallback` when no colour is set.
constexpr int color_or(int id, int fallback) {
    return id == color_none ? fallback : id;
}

inline vec3 color_get_rgb(int id) {
    return color_table[id].rgb;
}

inline vec3 color_get_rgb_or(int id, int fallback) {
    return color_get_rgb(color_or(id, fallback));
}

// The three components as an array, for OpenGL.
inline const float* color_rgb_ptr(int id) {
    return color_table[id].rgb.data();
}

inline const char* color_get_name(int id) {
    return color_table[id].name;
}

// The colour with each component limited to 1.
vec3 color_get_rgb_clamped(int id);

// `color` moved the fraction `t` of the way to colour `id`, or to pure red when no colour is set.
vec3 color_blend_toward(int id, vec3 color, float t);

// `b` at t = 0, `a` at t = 1 and beyond.
vec3 color_lerp(vec3 a, vec3 b, float t);

} // namespace zv
