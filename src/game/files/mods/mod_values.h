// The kinds of value that a mod's lines hold. Each refers to a field of a record, and can read a
// line's parameter into it and give the parameter that reads back the same.
#pragma once

#include "base/vector.h"
#include "game/state/templates.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zv {

// One line of a mod, taken apart.
struct mod_line {
    std::string keyword;
    std::string parameter;
};

// What the numbers of a line have to be. Unless it says otherwise, all must be there.
enum class number_kind {
    any,
    size,      // one that the physics can take
    sides,     // a size and up to two more; what is missing is 0
    alt_sides, // two or three that are not negative
    direction,
    degrees, // kept in radians
    color,   // alpha may be missing
    rough,   // exported with two decimals, where those are enough
};

template <typename Number>
struct mod_numbers {
    std::span<Number> numbers;
    number_kind kind = number_kind::any;
};

// A colour whose channels are repeated over the entries, as r, g, b, a, r, g, b, a and so on.
struct mod_color_pattern {
    std::span<float> entries;
};

struct mod_range {
    float& high;
    float& low;
};

struct mod_thrust {
    int& period;
    vec3& force;
};

struct mod_flags {
    int& flags;
};

struct mod_visible {
    int& visible;
};

struct mod_threshold {
    int& threshold;
};

using mod_value =
    std::variant<mod_numbers<float>, mod_numbers<double>, mod_color_pattern, mod_range, mod_thrust, mod_flags,
                 mod_visible, mod_threshold, shape_kind*, material_kind*>;

// Stores the line's parameter; false, with a message and the field untouched, when it is unusable.
bool read_mod_value(const mod_line& line, const mod_value& value);

// The parameter that gives the field its value; nothing when only the lack of a line does.
std::optional<std::string> mod_value_text(const mod_value& value);

} // namespace zv
