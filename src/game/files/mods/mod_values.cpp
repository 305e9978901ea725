/*
 * Converts between a mod line's parameter and the field that a mod_value refers to. read_mod_value
 * and mod_value_text visit the variant, and overloading picks the read or text_of for the kind of
 * value it holds, so a new kind needs both. Lists of numbers go through read_numbers, which checks
 * them all as doubles before any is stored. stored_form makes the last conversion on the way in,
 * and exact_text uses it as well to test that the text it writes reads back as the same value.
 */
#include "game/files/mods/mod_values.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace zv {
namespace {

// The position of a name is the value of its shape_kind, in both directions, so the order must
// follow the enumeration.
constexpr std::array<std::string_view, 3> shape_names{"sphere", "box", "cylinder"};
constexpr std::array<std::string_view, 2> material_names{"flesh", "steel"};
constexpr std::size_t rgb_channels = 3;
constexpr std::size_t rgba_channels = 4;

bool refuse(const std::string& message) {
    print_error("%s\n", message.c_str());
    return false;
}

bool refuse_as_incomplete(const mod_line& line) {
    return refuse("not enough arguments to " + line.keyword);
}

std::size_t numbers_needed(number_kind kind, std::size_t room) {
    switch (kind) {
    case number_kind::sides:
        return 1;
    case number_kind::alt_sides:
        return 2;
    case number_kind::color:
        return rgb_channels;
    default:
        return room;
    }
}

bool are_usable(const std::vector<double>& numbers, number_kind kind) {
    if (!std::ranges::all_of(numbers, [](double number) { return is_bounded(number); })) {
        return false;
    }
    if (kind == number_kind::direction) {
        return is_direction(dvec3::from(numbers.data()));
    }
    // Only the first number has to be a usable size; for sides the others may be 0. It exists
    // because numbers_needed has been met by now.
    return (kind != number_kind::size && kind != number_kind::sides) || is_positive_size(numbers.front());
}

// The `room` numbers of a parameter as they were written, completed where the kind allows it.
std::optional<std::vector<double>> read_numbers(const mod_line& line, std::size_t room, number_kind kind) {
    std::vector<double> numbers;
    text_reader reader(line.parameter);
    // Stops at a full field or at the first thing that is no number, so in "1 2 3 4" for a room of
    // 3 the 4 is ignored.
    for (double number = 0; numbers.size() < room && reader.scan_all(number);) {
        numbers.push_back(number);
    }
    const bool are_sides = kind == number_kind::sides || kind == number_kind::alt_sides;
    // The count comes first, since min and front need at least one number.
    if (numbers.size() < numbers_needed(kind, room)) {
        refuse_as_incomplete(line);
    } else if (are_sides && std::ranges::min(numbers) < 0) {
        refuse("arguments negative");
    } else if (!are_usable(numbers, kind)) {
        refuse(line.keyword + " out of range (" + line.parameter + ")");
    } else {
        // Only kinds with optional numbers grow here: color "0.2 0.4 0.6" with a room of 4 gets
        // alpha 1, and sides "0.5" with a room of 3 becomes 0.5 0 0.
        numbers.resize(room, kind == number_kind::color ? 1 : 0);
        return numbers;
    }
    return std::nullopt;
}

template <typename Number>
Number stored_form(double written, number_kind kind) {
    return static_cast<Number>(kind == number_kind::degrees ? radians(written) : written);
}

template <typename Number>
bool read(const mod_line& line, const mod_numbers<Number>& field) {
    const auto numbers = read_numbers(line, field.numbers.size(), field.kind);
    if (numbers) {
        std::ranges::transform(*numbers, field.numbers.begin(),
                               [&](double written) { return stored_form<Number>(written, field.kind); });
    }
    return numbers.has_value();
}

bool read(const mod_line& line, const mod_color_pattern& field) {
    std::array<float, rgba_channels> channels{};
    if (!read(line, mod_numbers<float>{channels, number_kind::color})) {
        return false;
    }
    for (std::size_t entry = 0; entry < field.entries.size(); ++entry) {
        // Entry 5 takes channel 1, the green of the second colour.
        field.entries[entry] = channels[entry % rgba_channels];
    }
    return true;
}

bool read(const mod_line& line, const mod_range& field) {
    std::array<float, 2> stops{};
    if (!read(line, mod_numbers<float>{stops})) {
        return false;
    }
    const auto [high, low] = stops;
    // Both stops are held in locals until this test has passed, so the field never gets half a
    // range. "1 -1" is accepted, as are equal stops; "-1 1" is refused.
    if (high < low) {
        return refuse("high stop < low stop (\"" + line.parameter + "\")");
    }
    field.high = high;
    field.low = low;
    return true;
}

bool read(const mod_line& line, const mod_thrust& field) {
    text_reader reader(line.parameter);
    const std::optional<int> period = reader.next_int();
    vec3 force;
    if (!period) {
        return refuse_as_incomplete(line);
    }
    // The period is already off the reader, so the rest is read as three numbers under the same
    // keyword: "10 0 0 5" is a period of 10 and a force of 0 0 5.
    if (!read({line.keyword, std::string(reader.rest_of_line())}, mod_numbers<float>{{force.data(), 3}})) {
        return false;
    }
    // Refuses 0 as well, which text_of takes to mean that there is no thrust line to write.
    if (*period <= 0) {
        return refuse("invalid frames input to thrust");
    }
    field.period = *period;
    field.force = force;
    return true;
}

bool read(const mod_line& line, const mod_flags& field) {
    return text_reader(line.parameter).scan_all(field.flags) || refuse_as_incomplete(line);
}

bool read(const mod_line& line, const mod_visible& field) {
    const std::optional<int> visible = text_reader(line.parameter).next_int();
    if (!visible) {
        return refuse_as_incomplete(line);
    }
    if (*visible != 0 && *visible != 1) {
        return refuse("visible can only be set to 1 or 0");
    }
    field.visible = *visible;
    return true;
}

bool read(const mod_line& line, const mod_threshold& field) {
    const std::optional<int> threshold = text_reader(line.parameter).next_int();
    if (!threshold) {
        return refuse_as_incomplete(line);
    }
    // A negative threshold is accepted as 0.
    field.threshold = std::max(*threshold, 0);
    return true;
}

template <typename Kind>
bool read_name(const mod_line& line, std::span<const std::string_view> names, Kind& field) {
    const auto name = std::ranges::find(names, text_reader(line.parameter).next_word());
    if (name != names.end()) {
        field = static_cast<Kind>(name - names.begin());
    }
    return name != names.end();
}

bool read(const mod_line& line, shape_kind* field) {
    return read_name(line, shape_names, *field) || refuse("No such shape (" + line.parameter + ")");
}

bool read(const mod_line& line, material_kind* field) {
    return read_name(line, material_names, *field) || refuse("Unknown material (" + line.parameter + ")");
}

// The usual decimals where they read back as the same number, else as many digits as it takes.
template <typename Number>
std::string exact_text(Number stored, number_kind kind = number_kind::any) {
    const double written = kind == number_kind::degrees ? degrees<double>(stored) : stored;
    std::string text = string_printf(kind == number_kind::rough ? "%.2f" : "%f", written);
    // The first test is on the usual text, then digits are added until the text reads back. A
    // float 0.1 keeps "0.100000"; a rough float 0.333 fails with "0.33" and ends at three digits,
    // "0.333".
    for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10 &&
                         stored_form<Number>(double_or_zero(text), kind) != stored;
         ++digits) {
        text = string_printf("%.*g", digits, written);
    }
    return text;
}

template <typename Number>
std::optional<std::string> text_of(const mod_numbers<Number>& field) {
    // Reading fills a missing alpha with 1, so it can be left out when it is exactly 1. A field of
    // only three numbers is written whole either way.
    const bool opaque = field.kind == number_kind::color && field.numbers.back() == 1;
    std::string text;
    for (const Number number : opaque ? field.numbers.first(rgb_channels) : field.numbers) {
        text += (text.empty() ? "" : " ") + exact_text(number, field.kind);
    }
    return text;
}

std::optional<std::string> text_of(const mod_color_pattern& field) {
    // The first four entries are the whole pattern; the rest repeat them.
    return text_of(mod_numbers<float>{field.entries.first(rgba_channels), number_kind::color});
}

std::optional<std::string> text_of(const mod_range& field) {
    return exact_text(field.high) + ' ' + exact_text(field.low);
}

std::optional<std::string> text_of(const mod_thrust& field) {
    if (field.period == 0) {
        return std::nullopt;
    }
    return std::to_string(field.period) + ' ' + *text_of(mod_numbers<float>{{field.force.data(), 3}});
}

std::optional<std::string> text_of(const mod_flags& field) {
    return std::to_string(field.flags);
}

std::optional<std::string> text_of(const mod_visible& field) {
    return std::to_string(field.visible);
}

std::optional<std::string> text_of(const mod_threshold& field) {
    return field.threshold == threshold_from_rules ? std::nullopt
                                                   : std::optional(std::to_string(field.threshold));
}

std::optional<std::string> text_of(const shape_kind* field) {
    return std::string(shape_names[static_cast<std::size_t>(*field)]);
}

std::optional<std::string> text_of(const material_kind* field) {
    return std::string(material_names[static_cast<std::size_t>(*field)]);
}

} // namespace

bool read_mod_value(const mod_line& line, const mod_value& value) {
    return std::visit([&](const auto& field) { return read(line, field); }, value);
}

std::optional<std::string> mod_value_text(const mod_value& value) {
    return std::visit([](const auto& field) { return text_of(field); }, value);
}

} // namespace zv
