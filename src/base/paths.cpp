/*
 * Checks names and paths as text, without asking the file system, and joins those that pass to a
 * folder, each check building on the one before it.
 */
#include "base/paths.h"

#include "base/text/strings.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::string_view separators = "/\\";

bool is_forbidden_in_path(unsigned char character) {
    // The unsigned parameter keeps bytes from 0x80 up from counting as negative, so UTF-8 names
    // pass.
    return character < ' ' || character == ':';
}

} // namespace

bool is_relative_and_below(std::string_view path) {
    // Only a whole ".." component counts: "a/../b" fails, "a..b" passes.
    return path.find_first_of(separators) != 0 && std::ranges::count(str_split(path, separators), "..") == 0;
}

bool is_inside_game_folder(std::string_view path) {
    return !path.empty() && std::ranges::none_of(path, is_forbidden_in_path) && is_relative_and_below(path);
}

bool is_safe_file_name(std::string_view name) {
    return is_inside_game_folder(name) && name.find_first_of(separators) == name.npos && name != ".";
}

std::optional<std::string> path_inside(std::string_view folder, std::string_view name) {
    if (!is_inside_game_folder(name)) {
        return std::nullopt;
    }
    std::string path(folder);
    // An empty folder gets no slash, which would make the result absolute.
    if (!path.empty() && !path.ends_with('/')) {
        path += '/';
    }
    return path.append(name);
}

std::optional<std::string> player_folder_name(std::string_view player_name) {
    const name_string folder = split_clan_name_lower(player_name).name;
    // Checked after the tag is cut, so "[abc].." is refused while "[abc]Bob" gives "bob".
    if (!is_safe_file_name(folder)) {
        return std::nullopt;
    }
    return folder.str();
}

} // namespace zv
