#pragma once

#include "base/fixed_string.h"
#include "base/vector.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Reads fields off the front of a text, as sscanf does. Numbers and words skip leading white space.
// A read that fails consumes nothing. Integers saturate; a number that is not finite fails.
//
//     int joint = 0;  float angle = 0;  name_string name;
//     if (text_reader(line).scan(joint, ";", angle, name) == 3) { ... }
class text_reader {
public:
    explicit text_reader(std::string_view text) : rest_(text) {}

    // "%i": decimal, octal after a leading 0, hexadecimal after 0x.
    std::optional<int> next_int();

    // "%d".
    std::optional<int> next_decimal();

    // "%f" and "%lf".
    std::optional<float> next_float();
    std::optional<double> next_double();

    // "%s": everything up to the next white space.
    std::optional<std::string_view> next_word();

    // "%31s": as above, but what lies beyond `max_length` is left for the next read.
    std::optional<std::string_view> next_word(std::size_t max_length);

    // "%[^...]": everything, perhaps nothing, up to one of `stops`, which is left unread.
    std::string_view next_until(std::string_view stops);

    // " %[^\r\n]": the rest of the line without its leading blanks.
    std::string_view rest_of_line();

    // Consumes white space and `literal` if they come next.
    bool skip(std::string_view literal);

    void skip_space();

    // What has not been read yet.
    std::string_view rest() const { return rest_; }

    // Whether nothing but white space is left.
    bool at_end() const;

    // Reads the fields in order up to the first that fails, and returns how many were stored.
    // An int is read as "%i". A string takes one whole word, cut to fit a fixed_string. A vector, a
    // quaternion or a colour is one field, stored only when complete. A literal must match and is not
    // counted.
    template <typename... Fields>
    int scan(Fields&&... fields) {
        int stored = 0;
        (void)((read(fields) && (stored += is_literal<Fields> ? 0 : 1, true)) && ...);
        return stored;
    }

    // Whether `scan` gets through all the fields.
    template <typename... Fields>
    bool scan_all(Fields&&... fields) {
        return (read(fields) && ...);
    }

private:
    template <typename Field>
    static constexpr bool is_literal = std::is_same_v<std::decay_t<Field>, const char*>;

    template <typename Field, typename Value>
    static bool store(Field& field, const std::optional<Value>& value) {
        if (value) {
            field = *value;
        }
        return value.has_value();
    }

    template <typename Record, std::size_t... Index>
    bool read_elements(Record& record, std::index_sequence<Index...>) {
        Record whole = record;
        text_reader ahead = *this;
        if (!ahead.scan_all(whole[Index]...)) {
            return false;
        }
        record = whole;
        *this = ahead;
        return true;
    }

    bool read(const char* literal) { return skip(literal); }
    bool read(int& field) { return store(field, next_int()); }
    bool read(float& field) { return store(field, next_float()); }
    bool read(double& field) { return store(field, next_double()); }
    bool read(std::string_view& field) { return store(field, next_word()); }
    bool read(std::string& field) { return store(field, next_word()); }
    bool read(dquat& field) { return read_elements(field, std::make_index_sequence<4>()); }
    bool read(rgba& field) { return read_elements(field, std::make_index_sequence<4>()); }
    template <std::size_t N>
    bool read(fixed_string<N>& field) {
        return store(field, next_word());
    }
    template <typename T>
    bool read(basic_vec3<T>& field) {
        return read_elements(field, std::make_index_sequence<3>());
    }
    template <typename T, std::size_t N>
    bool read(std::array<T, N>& field) {
        return read_elements(field, std::make_index_sequence<N>());
    }

    std::string_view rest_;
};

// The decimal integer at the start of a text, or 0: atoi.
int int_or_zero(std::string_view text);

// The finite number at the start of a text, or 0: atof.
double double_or_zero(std::string_view text);

// Reads one whole blank-delimited token as "%i" or "%f", and the blanks after it.
std::optional<int> next_int_token(text_reader& reader);
std::optional<float> next_float_token(text_reader& reader);

// The list readers of the line protocol read decimal numbers until the line ends or `out` is full, and
// return how many elements they stored. Where no number can be read they store zeros to the end of `out`.
int parse_int_list(std::string_view text, std::span<int> out);
int parse_float_list(std::string_view text, std::span<float> out);
int parse_double_list(std::string_view text, std::span<double> out);
int parse_vec3_list(std::string_view text, std::span<dvec3> out);
int parse_vec4_list(std::string_view text, std::span<dquat> out);

// As `parse_int_list`, but returns the number of pairs whose two numbers were both read: those that the
// zeros complete are no pairs of the text.
int parse_int_pairs(std::string_view text, std::span<int> out);

// Fills all of `out`, with zeros where numbers are missing, and returns the text after the last number.
std::string_view parse_doubles(std::string_view text, std::span<double> out);

// Binary state blocks carry numbers as integer millionths.
constexpr double from_fixed6(int millionths) {
    return millionths * 0.000001;
}

// Converts `values` (the block without its leading count); returns the number of complete elements stored.
int fixed6_to_vec3s(std::span<const int> values, std::span<dvec3> out);
int fixed6_to_quats(std::span<const int> values, std::span<dquat> out);

// The 13 numbers that say where a body is and how it moves.
struct fixed6_body_state {
    dvec3 position;
    dquat rotation;
    dvec3 angular_velocity;
    dvec3 linear_velocity;
};

fixed6_body_state fixed6_to_body_state(std::span<const int, 13> values);

} // namespace zv
