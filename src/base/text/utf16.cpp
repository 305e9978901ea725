/*
 * Converts between UTF-8 and UTF-16 and cuts text at character borders. There are two ways of
 * decoding: `utf8_to_utf16` does its own lenient arithmetic and gives one unit per sequence, while
 * `utf16_from_local` and `local_from_utf16` use the utf8 library, keep surrogate pairs and stop at
 * what they cannot convert. The cutting and counting functions look only at which bytes are
 * continuations, so they also accept malformed text.
 */
#include "base/text/utf16.h"

#include <utf8.h>

#include <algorithm>
#include <bit>
#include <iterator>

namespace zv {

namespace {

constexpr int longest_sequence = 4;
constexpr unsigned continuation_bits = 6;
constexpr unsigned continuation_mask = 0x3F;

std::size_t sequence_length(unsigned char lead) {
    // The one bits that a byte starts with count the bytes of its sequence.
    return std::clamp(std::countl_one(lead), 1, longest_sequence);
}

char16_t decode_sequence(std::string_view sequence) {
    unsigned code = static_cast<unsigned char>(sequence.front());
    if (sequence.size() > 1) {
        // Clears the length bits of the lead byte. For E2 82 AC the mask is 0x0F, which leaves 2;
        // the two continuation bytes then make it 0x82 and 0x20AC.
        code &= 0x7Fu >> sequence.size();
    }
    for (const char byte : sequence.substr(1)) {
        code = code << continuation_bits | (byte & continuation_mask);
    }
    return static_cast<char16_t>(code);
}

// The number of units of the first character; 0 when it is half a surrogate pair.
std::size_t character_length(std::u16string_view text) {
    const auto is_high = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto is_low = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
    // The text must not be empty here; the loop in `local_from_utf16` sees to that.
    if (is_high(text[0])) {
        return text.size() > 1 && is_low(text[1]) ? 2 : 0;
    }
    return is_low(text[0]) ? 0 : 1;
}

std::string_view valid_prefix(std::string_view text) {
    // The library's unchecked conversions need valid input, which this prefix provides.
    return {text.begin(), utf8::find_invalid(text.begin(), text.end())};
}

} // namespace

std::u16string_view utf8_to_utf16(std::span<char16_t> buffer, std::string_view text) {
    if (buffer.empty()) {
        return {};
    }
    std::size_t length = 0;
    // One unit stays free for the terminator, and a sequence cut short by the end of the text is
    // left out instead of being read past its end.
    while (length + 1 < buffer.size() && !text.empty() && sequence_length(text.front()) <= text.size()) {
        const std::string_view sequence = text.substr(0, sequence_length(text.front()));
        buffer[length++] = decode_sequence(sequence);
        text.remove_prefix(sequence.size());
    }
    buffer[length] = u'\0';
    return {buffer.data(), length};
}

std::u16string utf8_to_utf16(std::string_view text) {
    // Each unit uses up at least one byte, so this size plus the terminator is enough for any
    // text. The resize then drops what was not used.
    std::u16string units(text.size() + 1, u'\0');
    units.resize(utf8_to_utf16(units, text).size());
    return units;
}

std::u16string utf16_from_local(std::string_view text) {
    const std::string_view valid = valid_prefix(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string local_from_utf16(std::u16string_view text, std::size_t max_bytes) {
    std::string bytes;
    while (!text.empty()) {
        const std::u16string_view character = text.substr(0, character_length(text));
        std::string encoded;
        utf8::unchecked::utf16to8(character.begin(), character.end(), std::back_inserter(encoded));
        // Half a surrogate pair gives an empty character, which would otherwise keep the loop
        // going forever. The limit is tested on whole characters: "a€" with `max_bytes` 3 gives
        // "a", since the euro sign alone takes three bytes.
        if (encoded.empty() || bytes.size() + encoded.size() > max_bytes) {
            break;
        }
        bytes += encoded;
        text.remove_prefix(character.size());
    }
    return bytes;
}

std::string as_valid_utf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view valid = valid_prefix(text);
        if (valid.empty()) {
            // The byte's value serves as the code point, so 0xE9 is written as C3 A9.
            utf8::unchecked::append(static_cast<unsigned char>(text.front()), std::back_inserter(result));
        }
        result += valid;
        // Removes at least the one byte just converted, so the loop moves on.
        text.remove_prefix(std::max<std::size_t>(valid.size(), 1));
    }
    return result;
}

std::string_view cut_utf8(std::string_view text, std::size_t bytes) {
    // `text[bytes]` is the first byte to be dropped. While it continues a character, the cut moves
    // back: "a€" cut at 3 goes back to 1 and keeps "a". A limit at or beyond the size keeps the
    // whole text.
    while (bytes > 0 && bytes < text.size() && is_utf8_continuation(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

std::string_view first_utf8_characters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    constexpr std::size_t longest_character = 4;
    for (; end < text.size() && count > 0; --count) {
        const std::size_t start = end;
        const bool starts_a_character = !is_utf8_continuation(text[end]);
        ++end;
        // A lead byte takes at most three continuations, whatever length it announces; further
        // ones count as single characters. The result is therefore never longer than four times
        // `count` bytes.
        while (starts_a_character && end < text.size() && end - start < longest_character &&
               is_utf8_continuation(text[end])) {
            ++end;
        }
    }
    return text.substr(0, end);
}

std::size_t utf8_character_count(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        // A text that is not empty gives up at least one byte here, so the count comes to an end.
        text.remove_prefix(first_utf8_characters(text, 1).size());
    }
    return count;
}

std::u16string_view trim_utf16(std::u16string_view text) {
    text = text.substr(0, text.find_last_not_of(u" \t\r\n") + 1);
    return text.substr(std::min(text.find_first_not_of(u" \t"), text.size()));
}

std::optional<std::u16string_view> wstr_tok(std::u16string_view& rest, std::u16string_view delimiters) {
    rest.remove_prefix(std::min(rest.find_first_not_of(delimiters), rest.size()));
    if (rest.empty()) {
        return std::nullopt;
    }
    const std::u16string_view token = rest.substr(0, rest.find_first_of(delimiters));
    // Takes one delimiter along with the token; more of them are skipped by the next call, so
    // "a,,b" yields "a" and "b" with no empty token between. Tokens point into the original text.
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    return token;
}

std::optional<std::u16string_view> find_url_utf16(std::u16string_view text) {
    for (const std::u16string_view prefix : url_prefixes) {
        if (const std::size_t start = text.find(prefix); start != text.npos) {
            // With no blank after it, the URL runs to the end of the text.
            return text.substr(start, text.find(u' ', start) - start);
        }
    }
    return std::nullopt;
}

} // namespace zv
