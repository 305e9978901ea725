/*
 * Tests whether vectors and quaternions have a usable length, and converts doubles to int without
 * overflow.
 */
#include "base/checks.h"

#include <algorithm>
#include <limits>

namespace zv {

namespace {

constexpr double min_length = 1e-6;

} // namespace

bool is_direction(dvec3 v) {
    return is_bounded(v) && vec_length(v) >= min_length;
}

bool is_rotation(dquat q) {
    const double length = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // A component that is not a number makes both comparisons false, so it is refused too.
    return length >= min_length && length <= max_magnitude;
}

int saturate_to_int(double value) {
    using limits = std::numeric_limits<int>;
    // NaN is caught first because clamp would let it through; 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, limits::min(), limits::max()));
}

} // namespace zv
