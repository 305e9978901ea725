#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Copies as much of `source` as fits in front of a terminator; returns the number of units copied.
template <typename Char>
constexpr std::size_t n_strncpyz(std::span<Char> buffer, std::basic_string_view<Char> source) {
    if (buffer.empty()) {
        return 0;
    }
    const std::size_t length = std::min(source.size(), buffer.size() - 1);
    if (length > 0) {
        std::char_traits<Char>::move(buffer.data(), source.data(), length);
    }
    buffer[length] = Char{};
    return length;
}

// Text in a buffer of N units, terminator included. What does not fit is cut off. Never allocates.
template <typename Char, std::size_t N>
class basic_fixed_string {
public:
    using view_type = std::basic_string_view<Char>;

    constexpr basic_fixed_string() = default;
    constexpr basic_fixed_string(view_type text) { assign(text); }
    constexpr basic_fixed_string(const Char* text) { assign(text); }
    constexpr basic_fixed_string(const std::basic_string<Char>& text) { assign(text); }
    template <std::size_t M>
    constexpr basic_fixed_string(const basic_fixed_string<Char, M>& text) {
        assign(text.view());
    }

    static constexpr std::size_t max_size() { return N - 1; }
    constexpr std::size_t size() const { return std::char_traits<Char>::length(units_.data()); }
    constexpr bool empty() const { return units_[0] == Char{}; }
    constexpr const Char* c_str() const { return units_.data(); }
    constexpr view_type view() const { return units_.data(); }
    constexpr operator view_type() const { return view(); }
    std::basic_string<Char> str() const { return units_.data(); }
    constexpr Char operator[](std::size_t index) const { return units_[index]; }

    constexpr void clear() { units_[0] = Char{}; }
    constexpr void assign(view_type text) { n_strncpyz<Char>(units_, text); }
    constexpr basic_fixed_string& operator+=(view_type text) {
        n_strncpyz<Char>(std::span(units_).subspan(size()), text);
        return *this;
    }
    constexpr basic_fixed_string& operator+=(Char unit) { return *this += view_type(&unit, 1); }

    // The whole buffer, for a function that writes terminated text into it.
    constexpr std::span<Char, N> buffer() { return units_; }

    template <std::convertible_to<view_type> Text>
    constexpr bool operator==(const Text& other) const {
        return view().compare(other) == 0;
    }
    template <std::size_t M>
    constexpr bool operator==(const basic_fixed_string<Char, M>& other) const {
        return view() == other.view();
    }
    constexpr bool operator==(const basic_fixed_string& other) const { return view() == other.view(); }

private:
    std::array<Char, N> units_{};
};

// Bounded UTF-8 text.
template <std::size_t N>
using fixed_string = basic_fixed_string<char, N>;

// Bounded UTF-16 text.
template <std::size_t N>
using fixed_u16string = basic_fixed_string<char16_t, N>;

// The two sizes that most records use.
using name_string = fixed_string<32>;
using path_string = fixed_string<256>;

} // namespace zv
