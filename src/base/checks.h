#pragma once

// What numbers from files, servers and scripts must pass before the program trusts them.

#include "base/vector.h"

#include <cmath>
#include <concepts>
#include <iterator>
#include <optional>
#include <utility>

namespace zv {

// The physics copes with positions, speeds and forces up to this size, and aborts far beyond it.
inline constexpr double max_magnitude = 1e6;

// The smallest side, radius, density or mass that the physics accepts.
inline constexpr double min_size = 1e-4;

// Whether `index` lies in 0 .. count - 1.
constexpr bool is_index(std::integral auto index, std::integral auto count) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, count);
}

// Whether `index` names an element of `table`.
template <typename Table>
constexpr bool is_index_of(std::integral auto index, const Table& table) {
    return is_index(index, std::size(table));
}

// Whether `value` is a number no further from zero than `limit`.
inline bool is_bounded(double value, double limit = max_magnitude) {
    return std::abs(value) <= limit;
}

template <typename T>
bool is_bounded(basic_vec3<T> v, double limit = max_magnitude) {
    return is_bounded(v.x, limit) && is_bounded(v.y, limit) && is_bounded(v.z, limit);
}

// Whether `value` can be a side, a radius, a density or a mass.
inline bool is_positive_size(double value) {
    return value >= min_size && value <= max_magnitude;
}

template <typename T>
bool is_positive_size(basic_vec3<T> sides) {
    return is_positive_size(sides.x) && is_positive_size(sides.y) && is_positive_size(sides.z);
}

// Whether `v` is bounded and long enough to give an axis or a ray its direction.
bool is_direction(dvec3 v);

// Whether `q` can be scaled to a rotation: bounded, and not next to zero.
bool is_rotation(dquat q);

// The whole part of `value`, held within the range of int; 0 for what is not a number.
int saturate_to_int(double value);

} // namespace zv
