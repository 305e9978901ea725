// The pictures of the sky and the sun, computed from the world look.
#pragma once

#include "render/gl_objects.h"

#include <utility>

namespace zv {

// The brightness that a white texel of the sky stands for.
inline constexpr float sky_texture_range = 2;

// The zenith in the middle and the horizon around it.
inline gl_texture sky_texture;
inline gl_texture sun_texture;

// Makes both anew.
void build_sky_texture();
void release_sky_texture();

// The world look gives the colours of the sky and the sun with blue first.
template <typename Color>
constexpr Color blue_first(Color color) {
    std::swap(color[0], color[2]);
    return color;
}

} // namespace zv
