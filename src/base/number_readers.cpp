#include "base/number_readers.h"

#include "base/checks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zv {

namespace {

constexpr std::string_view white_space = " \t\n\v\f\r";
constexpr std::string_view line_ends = "\r\n";

enum class bases { decimal, c_prefixes };

std::string_view without_leading_space(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(white_space), text.size()));
}

// Takes a leading sign off the text; true when it is a minus.
bool take_sign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

// Takes the "0x" off a hexadecimal number, and returns the base of the digits that follow.
int take_base(std::string_view& text) {
    constexpr std::string_view hex_digits = "0123456789abcdefABCDEF";
    const bool prefixed = text.starts_with("0x") || text.starts_with("0X");
    if (prefixed && text.find_first_of(hex_digits, 2) == 2) {
        text.remove_prefix(2);
        return 16;
    }
    return text.starts_with('0') ? 8 : 10;
}

std::optional<int> take_integer(std::string_view& rest, bases allowed) {
    std::string_view text = without_leading_space(rest);
    const bool negative = take_sign(text);
    const int base = allowed == bases::c_prefixes ? take_base(text) : 10;
    std::uint32_t magnitude = std::numeric_limits<std::uint32_t>::max(); // Stays when the digits overflow.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    rest = text.substr(end - text.data());
    const double value = magnitude;
    return saturate_to_int(negative ? -value : value);
}

template <typename Real>
std::optional<Real> take_real(std::string_view& rest) {
    std::string_view text = without_leading_space(rest);
    const bool negative = take_sign(text);
    if (text.find_first_of("0123456789.") != 0) {
        return std::nullopt;
    }
    Real magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const std::string_view number = text.substr(0, end - text.data());
    // The only minus inside a number is its exponent's: such a number is too small, and reads as zero.
    const bool underflow = error == std::errc::result_out_of_range && number.find('-') != number.npos;
    if (error != std::errc() && !underflow) {
        return std::nullopt;
    }
    rest = text.substr(number.size());
    return negative ? -magnitude : magnitude;
}

// Reads the numbers of one protocol line; what cannot be read is zero.
class list_reader {
public:
    explicit list_reader(std::string_view text) : reader_(text_reader(text).next_until(line_ends)) {}

    template <typename Element>
    int fill(std::span<Element> out) {
        std::size_t stored = 0;
        for (; stored < out.size() && !reader_.at_end(); ++stored) {
            read(out[stored]);
        }
        return static_cast<int>(stored);
    }

    // How many of the integers stored came from the text: reading stops advancing at the first that
    // could not be read.
    int numbers_read() const { return numbers_read_; }

private:
    double next() { return reader_.next_double().value_or(0); }
    void read(int& value) {
        const std::optional<int> number = reader_.next_decimal();
        numbers_read_ += number ? 1 : 0;
        value = number.value_or(0);
    }
    void read(float& value) { value = reader_.next_float().value_or(0); }
    void read(double& value) { value = next(); }
    void read(dvec3& value) { value = {next(), next(), next()}; }
    void read(dquat& value) { value = {next(), next(), next(), next()}; }

    text_reader reader_;
    int numbers_read_ = 0;
};

template <typename Number>
std::optional<Number> next_token(text_reader& reader) {
    reader.skip_space();
    text_reader ahead = reader;
    Number value{};
    if (!text_reader(ahead.next_word().value_or("")).scan_all(value)) {
        return std::nullopt;
    }
    ahead.skip_space();
    reader = ahead;
    return value;
}

template <std::size_t Width, typename Element>
int convert_fixed6(std::span<const int> values, std::span<Element> out) {
    const std::size_t count = std::min(values.size() / Width, out.size());
    for (std::size_t i = 0; i < count * Width; ++i) {
        out[i / Width][i % Width] = from_fixed6(values[i]);
    }
    return static_cast<int>(count);
}

} // namespace

std::optional<int> text_reader::next_int() {
    return take_integer(rest_, bases::c_prefixes);
}

std::optional<int> text_reader::next_decimal() {
    return take_integer(rest_, bases::decimal);
}

std::optional<float> text_reader::next_float() {
    return take_real<float>(rest_);
}

std::optional<double> text_reader::next_double() {
    return take_real<double>(rest_);
}

std::optional<std::string_view> text_reader::next_word() {
    return next_word(std::string_view::npos);
}

std::optional<std::string_view> text_reader::next_word(std::size_t max_length) {
    const std::string_view text = without_leading_space(rest_);
    const std::string_view word = text.substr(0, std::min(text.find_first_of(white_space), max_length));
    if (word.empty()) {
        return std::nullopt;
    }
    rest_ = text.substr(word.size());
    return word;
}

std::string_view text_reader::next_until(std::string_view stops) {
    const std::string_view text = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(text.size());
    return text;
}

std::string_view text_reader::rest_of_line() {
    return without_leading_space(next_until(line_ends));
}

bool text_reader::skip(std::string_view literal) {
    const std::string_view text = without_leading_space(rest_);
    if (!text.starts_with(literal)) {
        return false;
    }
    rest_ = text.substr(literal.size());
    return true;
}

void text_reader::skip_space() {
    rest_ = without_leading_space(rest_);
}

bool text_reader::at_end() const {
    return without_leading_space(rest_).empty();
}

int int_or_zero(std::string_view text) {
    return text_reader(text).next_decimal().value_or(0);
}

double double_or_zero(std::string_view text) {
    return text_reader(text).next_double().value_or(0);
}

std::optional<int> next_int_token(text_reader& reader) {
    return next_token<int>(reader);
}

std::optional<float> next_float_token(text_reader& reader) {
    return next_token<float>(reader);
}

int parse_int_list(std::string_view text, std::span<int> out) {
    return list_reader(text).fill(out);
}

int parse_float_list(std::string_view text, std::span<float> out) {
    return list_reader(text).fill(out);
}

int parse_double_list(std::string_view text, std::span<double> out) {
    return list_reader(text).fill(out);
}

int parse_vec3_list(std::string_view text, std::span<dvec3> out) {
    return list_reader(text).fill(out);
}

int parse_vec4_list(std::string_view text, std::span<dquat> out) {
    return list_reader(text).fill(out);
}

int parse_int_pairs(std::string_view text, std::span<int> out) {
    list_reader numbers(text);
    numbers.fill(out);
    return numbers.numbers_read() / 2;
}

std::string_view parse_doubles(std::string_view text, std::span<double> out) {
    text_reader reader(text);
    for (double& value : out) {
        value = reader.next_double().value_or(0);
    }
    return reader.rest();
}

int fixed6_to_vec3s(std::span<const int> values, std::span<dvec3> out) {
    return convert_fixed6<3>(values, out);
}

int fixed6_to_quats(std::span<const int> values, std::span<dquat> out) {
    return convert_fixed6<4>(values, out);
}

fixed6_body_state fixed6_to_body_state(std::span<const int, 13> values) {
    auto take = [value = values.begin()]() mutable { return from_fixed6(*value++); };
    return {.position = {take(), take(), take()},
            .rotation = {take(), take(), take(), take()},
            .angular_velocity = {take(), take(), take()},
            .linear_velocity = {take(), take(), take()}};
}

} // namespace zv
