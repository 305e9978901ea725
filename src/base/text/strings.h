#pragma once

#include "base/fixed_string.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The text without leading blanks and tabs, and without trailing blanks, tabs and line ends.
std::string_view str_trim(std::string_view text);

// The same, but double quotes go too.
std::string_view str_trim_quotes(std::string_view text);

// Case changes and comparisons touch ASCII letters only.
std::string str_lower(std::string_view text);
std::string str_upper(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
bool less_ignoring_case(std::string_view a, std::string_view b);

constexpr bool str_contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The pieces between any of the `separators`, without the empty ones.
std::vector<std::string_view> str_split(std::string_view text, std::string_view separators);

// Replaces every occurrence of `pattern`, from left to right.
std::string str_replace_all(std::string_view text, std::string_view pattern, std::string_view replacement);

// Turns the first blank after each `width` characters into a line break.
std::string str_word_wrap(std::string_view text, int width);

// The text without its last `count` characters; all of it when it is shorter than that.
std::string_view cut_tail(std::string_view text, std::size_t count);

// One `mask` for each character of a password, 127 at most.
fixed_string<128> mask_text(std::string_view text, char mask);

// A value encoded for an HTML form, cut to fit a buffer of `size` bytes.
std::string url_encode(std::string_view text, std::size_t size = std::string::npos);

// One line of a settings file: a key, a blank and a value, usually in double quotes.
struct setting_line {
    std::string_view key;
    std::string_view value;
};

// Splits such a line. The key is empty for a blank line or a '#' comment.
setting_line split_setting_line(std::string_view line);

// The name without the characters that a server does not take in a nick.
std::string sanitize_nick(std::string_view name);

// A player's name, which may follow a clan tag in square brackets.
struct clan_name {
    name_string clan;
    name_string name;
};

// The text without its "[tag]", if that is not empty and something follows it.
std::string strip_clan_tag(std::string_view text);

clan_name split_clan_name(std::string_view text);

// The same with the name in lower case: the form in which names are compared.
clan_name split_clan_name_lower(std::string_view text);

// The part of a player's name after its clan tag, or the whole text when it has none.
std::string_view name_after_clan_tag(std::string_view text);

// Fills `rows` with the names between tabs and newlines, and empties the row after the last.
// Returns the number of names plus one, or 0 for an empty list.
int split_name_list(std::string_view text, std::span<name_string> rows);

} // namespace zv
