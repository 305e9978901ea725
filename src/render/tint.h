// One colour seen through another.
#pragma once

#include "base/vector.h"

namespace zv {

constexpr vec3 tinted(vec3 color, vec3 tint) {
    return {color.x * tint.x, color.y * tint.y, color.z * tint.z};
}

constexpr rgba tinted(rgba color, rgba tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace zv
