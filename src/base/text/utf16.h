#pragma once

// User text is UTF-16 inside the program; files and protocol lines are 8-bit.

#include "base/fixed_string.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Decodes UTF-8 into `buffer`, terminated and cut to fit, and returns what it wrote. Nothing is
// validated: a stray byte becomes the unit of its value, and a code point keeps its low 16 bits.
std::u16string_view utf8_to_utf16(std::span<char16_t> buffer, std::string_view text);

// The same into a string of any length.
std::u16string utf8_to_utf16(std::string_view text);

// The same into a buffer of N units, without allocating.
template <std::size_t N>
fixed_u16string<N> to_fixed_utf16(std::string_view text) {
    fixed_u16string<N> units;
    utf8_to_utf16(units.buffer(), text);
    return units;
}

// Strict conversions from and to the program's 8-bit text, which is UTF-8. They end at the first
// character that cannot be converted; `local_from_utf16` also at the first that exceeds `max_bytes`.
std::u16string utf16_from_local(std::string_view text);
std::string local_from_utf16(std::u16string_view text, std::size_t max_bytes = std::string::npos);

// The text with each byte that is no part of a UTF-8 character taken as a Latin-1 character.
std::string as_valid_utf8(std::string_view text);

// Whether the byte continues a UTF-8 character rather than starting one.
constexpr bool is_utf8_continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// At most the first `bytes` of a UTF-8 text, without splitting a character.
std::string_view cut_utf8(std::string_view text, std::size_t bytes);

// At most the first `count` characters of a UTF-8 text, of at most four bytes each; a byte that continues
// no character counts as one.
std::string_view first_utf8_characters(std::string_view text, std::size_t count);

// How many characters a UTF-8 text holds, counted as `first_utf8_characters` does.
std::size_t utf8_character_count(std::string_view text);

// The text without leading blanks and tabs, and without trailing blanks, tabs and line ends.
std::u16string_view trim_utf16(std::u16string_view text);

// Takes the next token off `rest`, with the delimiters before it and one after it.
std::optional<std::u16string_view> wstr_tok(std::u16string_view& rest, std::u16string_view delimiters);

// Whether the unit is an ASCII letter or digit.
constexpr bool is_alnum_utf16(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// What a URL in the chat starts with, in the order in which they are looked for.
inline constexpr std::array<std::u16string_view, 2> url_prefixes{u"http://", u"www."};

// The part of `text` from such a prefix up to the next blank.
std::optional<std::u16string_view> find_url_utf16(std::u16string_view text);

} // namespace zv
