// Numbers as a replay file holds them. What the match uses must survive being written and read back.
#pragma once

#include "base/vector.h"

#include <cmath>

namespace zv {

enum class decimals { six = 1'000'000, eight = 100'000'000 };

// Dividing gives the double nearest to the decimal number, as reading its text does.
inline double as_in_file(double value, decimals precision) {
    const double scale = static_cast<int>(precision);
    return std::nearbyint(value * scale) / scale;
}

inline dvec3 as_in_file(dvec3 v, decimals precision) {
    return {as_in_file(v.x, precision), as_in_file(v.y, precision), as_in_file(v.z, precision)};
}

inline dquat as_in_file(dquat q, decimals precision) {
    return {as_in_file(q.w, precision), as_in_file(q.x, precision), as_in_file(q.y, precision),
            as_in_file(q.z, precision)};
}

// A rule's three numbers, which are written with six decimals and read back as floats.
inline dvec3 rule_as_in_file(vec3 v) {
    return as_in_file(to_dvec3(to_vec3(as_in_file(to_dvec3(v), decimals::six))), decimals::six);
}

} // namespace zv
