// Numbers as a replay file holds them. What the match uses must survive being written and read back.
#pragma once

#include "base/vector.h"

#include <cmath>

namespace zv {

// The decimals of positions and of the objects' state, and those of everything else.
inline constexpr int fine_decimals = 8;
inline constexpr int usual_decimals = 6;

// Dividing gives the double nearest to the decimal number, as reading its text does.
inline double as_in_file(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

inline dvec3 as_in_file(dvec3 v, int decimals) {
    return {as_in_file(v.x, decimals), as_in_file(v.y, decimals), as_in_file(v.z, decimals)};
}

inline dquat as_in_file(dquat q, int decimals) {
    return {as_in_file(q.w, decimals), as_in_file(q.x, decimals), as_in_file(q.y, decimals),
            as_in_file(q.z, decimals)};
}

// The three numbers of a rule.
inline dvec3 rule_as_in_file(vec3 v) {
    return as_in_file(to_dvec3(v), usual_decimals);
}

} // namespace zv
