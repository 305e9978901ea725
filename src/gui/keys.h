#pragma once

#include <guichan/key.hpp>

#include <optional>

namespace zv {

// The toolkit numbers its special keys from 1000, on top of Greek and Cyrillic letters. Those letters
// travel through it raised by this offset, which lies beyond all of Unicode.
inline constexpr int raised_letter_offset = 0x1000000;

// Whether the value is one of the toolkit's special keys: a modifier, an arrow, a function key.
constexpr bool is_special_key(int value) {
    return value >= gcn::Key::LEFT_ALT && value <= gcn::Key::DOWN;
}

// The key value that stands for typing a code point.
constexpr int key_for_code_point(int code) {
    return is_special_key(code) ? code + raised_letter_offset : code;
}

// The code point that a key types; nothing for control and special keys.
inline std::optional<char32_t> typed_code_point(const gcn::Key& key) {
    const int value = key.getValue();
    if (value >= raised_letter_offset && is_special_key(value - raised_letter_offset)) {
        return static_cast<char32_t>(value - raised_letter_offset);
    }
    if (key.isCharacter() || (value > 0xFF && !is_special_key(value))) {
        return value == gcn::Key::TAB ? std::nullopt : std::optional(static_cast<char32_t>(value));
    }
    return std::nullopt;
}

} // namespace zv
