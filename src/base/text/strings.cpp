/*
 * Trims, splits, compares and rewrites 8-bit text for settings, names, forms and lists. Functions
 * that return a `std::string_view` or pieces of one point into the caller's text, which must
 * outlive them; the others build their own copy. The clan tag functions share `find_clan_tag`, so
 * they agree on what a tag is, and case changes and comparisons share the ASCII-only mappings.
 */
#include "base/text/strings.h"

#include "base/format.h"
#include "base/text/utf16.h"

#include <algorithm>
#include <optional>

namespace zv {

namespace {

std::string_view trim(std::string_view text, std::string_view leading, std::string_view trailing) {
    // The end goes first. In a text of trimmed characters only, `find_last_not_of` gives `npos`,
    // and adding 1 wraps it to 0, which leaves an empty text.
    text = text.substr(0, text.find_last_not_of(trailing) + 1);
    return text.substr(std::min(text.find_first_not_of(leading), text.size()));
}

// The unsigned result makes `less_ignoring_case` sort bytes from 0x80 up after ASCII, whether or
// not `char` is signed.
constexpr unsigned char lower_case(char character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

constexpr unsigned char upper_case(char character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

struct clan_brackets {
    std::size_t open;
    std::size_t close;
};

std::optional<clan_brackets> find_clan_tag(std::string_view text) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // The first '[' and the first ']' decide. "[abc]Bob" has a tag, but "[]Bob", "[abc]" and
    // "a]b[c]d" have none.
    if (open == text.npos || close == text.npos || close <= open + 1 || close + 1 == text.size()) {
        return std::nullopt;
    }
    return clan_brackets{open, close};
}

void append_form_byte(std::string& encoded, unsigned char byte) {
    constexpr std::string_view unreserved = "-_.!~*'()";
    if (is_alnum_utf16(byte) || unreserved.find(static_cast<char>(byte)) != unreserved.npos) {
        encoded += static_cast<char>(byte);
    } else if (byte == ' ') {
        encoded += '+';
    } else {
        // The byte is unsigned, so 0xE9 prints as "%e9" without sign extension.
        encoded += string_printf("%%%02x", byte);
    }
}

} // namespace

std::string_view str_trim(std::string_view text) {
    return trim(text, " \t", " \t\r\n");
}

std::string_view str_trim_quotes(std::string_view text) {
    return trim(text, " \t\"", " \t\r\n\"");
}

std::string str_lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower_case);
    return result;
}

std::string str_upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper_case);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower_case, lower_case);
}

bool less_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(a, b, {}, lower_case, lower_case);
}

std::vector<std::string_view> str_split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        // Without a further separator the length is `npos - start`, which `substr` cuts to the
        // rest of the text. "a//b" split at "/" gives "a" and "b".
        pieces.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += pieces.back().size();
    }
    return pieces;
}

std::string str_replace_all(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // An empty pattern would be found at 0 forever, so it leaves the text as it is. The search
    // goes on behind each match, so inserted replacements are not searched again.
    for (std::size_t found = 0; !pattern.empty() && (found = text.find(pattern)) != text.npos;) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::string str_word_wrap(std::string_view text, int width) {
    std::string wrapped(text);
    int since_break = 0;
    for (char& character : wrapped) {
        // With a width of 3, the blank in "abcd ef" becomes a line break because four bytes
        // precede it, while the one in "abc de" stays and is counted. One byte replaces another,
        // so the length does not change.
        if (character == ' ' && since_break > width) {
            character = '\n';
            since_break = 0;
        } else {
            ++since_break;
        }
    }
    return wrapped;
}

std::string_view cut_tail(std::string_view text, std::size_t count) {
    return text.size() < count ? text : text.substr(0, text.size() - count);
}

fixed_string<128> mask_text(std::string_view text, char mask) {
    fixed_string<128> masked;
    // Counts characters rather than bytes, so a two-byte letter shows as one mask.
    std::ranges::fill(masked.buffer().first(std::min(utf8_character_count(text), masked.max_size())), mask);
    return masked;
}

std::string url_encode(std::string_view text, std::size_t size) {
    std::string encoded;
    // Bytes that are not valid UTF-8 are converted first: a lone 0xE9 becomes "%c3%a9".
    for (const char byte : as_valid_utf8(text)) {
        append_form_byte(encoded, byte);
    }
    // One byte of `size` is kept for a terminator. Size 0 is handled apart because `size - 1`
    // would wrap and return everything.
    return size == 0 ? std::string() : encoded.substr(0, size - 1);
}

setting_line split_setting_line(std::string_view line) {
    line = str_trim(line);
    if (line.starts_with('#')) {
        return {};
    }
    // A line with no blank is all key, and its value is empty. The line `name "Bob"` gives the key
    // `name` and the value `Bob`.
    const std::string_view key = line.substr(0, line.find_first_of(" \t"));
    return {key, str_trim_quotes(line.substr(key.size()))};
}

std::string sanitize_nick(std::string_view name) {
    // Square brackets are not refused, so a clan tag keeps its shape.
    constexpr std::string_view refused = "~!./\\*&| +':;<>";
    std::string nick(name);
    std::erase_if(nick, [&](char character) { return refused.find(character) != refused.npos; });
    return nick;
}

std::string strip_clan_tag(std::string_view text) {
    std::string result(text);
    if (const auto tag = find_clan_tag(text)) {
        // Text before the tag stays here, so "x[ab]y" gives "xy", whereas `split_clan_name` gives
        // the name "y".
        result.erase(tag->open, tag->close - tag->open + 1);
    }
    return result;
}

clan_name split_clan_name(std::string_view text) {
    const auto tag = find_clan_tag(text);
    if (!tag) {
        return {.name = text};
    }
    return {.clan = text.substr(tag->open + 1, tag->close - tag->open - 1),
            .name = text.substr(tag->close + 1)};
}

std::string_view name_after_clan_tag(std::string_view text) {
    const auto tag = find_clan_tag(text);
    return tag ? text.substr(tag->close + 1) : text;
}

clan_name split_clan_name_lower(std::string_view text) {
    clan_name parts = split_clan_name(text);
    // The clan keeps its case; only the name is lowered, in place.
    std::ranges::transform(parts.name.buffer(), parts.name.buffer().begin(), lower_case);
    return parts;
}

int split_name_list(std::string_view text, std::span<name_string> rows) {
    // A lone newline counts as an empty list, not as one empty name.
    if (text == "\n") {
        text = {};
    }
    std::size_t written = 0;
    for (; written < rows.size() && !text.empty(); ++written) {
        const std::string_view name = text.substr(0, text.find_first_of("\t\n"));
        rows[written] = name;
        // Drops the name with its separator; the last name may have none, hence the `min`. Two
        // separators in a row yield an empty name.
        text.remove_prefix(std::min(name.size() + 1, text.size()));
    }
    if (written < rows.size()) {
        rows[written].clear();
    }
    // "a\tb" fills two rows and returns 3, given room for both.
    return written == 0 ? 0 : static_cast<int>(written) + 1;
}

} // namespace zv
