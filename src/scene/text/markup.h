// Walking through a text and its markup.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace zv {

// Which codes a walk heeds; the others are ordinary text to it.
struct markup_rules {
    bool colors = false;
    bool fonts = false;
    bool glyph_codes = false;
    bool skips_byte_order_marks = false;
};

enum class piece_kind { character, color, font, nothing };

// A character's code, a colour id or a font number.
struct text_piece {
    piece_kind kind;
    int value = 0;
};

// Takes a marker and so many digits off the text, if it starts with them, and gives their number.
template <class Char>
std::optional<int> take_code(std::basic_string_view<Char>& text, std::type_identity_t<Char> marker,
                             std::size_t digits) {
    if (text.size() <= digits || text.front() != marker) {
        return std::nullopt;
    }
    int number = 0;
    for (const Char digit : text.substr(1, digits)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    text.remove_prefix(1 + digits);
    return number;
}

// Takes the first piece off a text that is not empty. Of 8-bit text only ASCII can be shown.
template <class Char>
text_piece take_piece(std::basic_string_view<Char>& text, const markup_rules& rules) {
    if (const auto font = rules.fonts ? take_code(text, '~', 1) : std::nullopt) {
        return {piece_kind::font, *font};
    }
    if (const auto color = rules.colors ? take_code(text, '^', 2) : std::nullopt) {
        return {piece_kind::color, *color};
    }
    if (const auto code = rules.glyph_codes ? take_code(text, '!', 3) : std::nullopt) {
        return {piece_kind::character, *code};
    }
    const int code = sizeof(Char) == 1 ? static_cast<signed char>(text.front()) : text.front();
    text.remove_prefix(1);
    const bool is_byte_order_mark = code == 0xfeff || code == 0xfffe;
    return {is_byte_order_mark && rules.skips_byte_order_marks ? piece_kind::nothing : piece_kind::character,
            code};
}

} // namespace zv
