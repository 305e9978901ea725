#include "base/checks.h"

#include <algorithm>
#include <limits>

namespace zv {
namespace {

constexpr double min_length = 1e-6;

double length_of(dquat q) {
    return std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
}

} // namespace

bool is_direction(dvec3 v) {
    return is_bounded(v) && vec_length(v) >= min_length;
}

bool is_rotation(dquat q) {
    const double length = length_of(q);
    return length >= min_length && length <= max_magnitude;
}

std::optional<dquat> unit_quaternion(dquat q) {
    if (!is_rotation(q)) {
        return std::nullopt;
    }
    const double length = length_of(q);
    return dquat{q.w / length, q.x / length, q.y / length, q.z / length};
}

int saturate_to_int(double value) {
    using limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, limits::min(), limits::max()));
}

} // namespace zv
