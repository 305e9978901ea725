#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Where a data file is found. Paths are relative to the working folder, which is the game's folder.
constexpr std::string_view resolve_data_path(std::string_view path) {
    return path;
}

// Whether a path is neither absolute nor climbs out through a ".." component. Both kinds of slash count
// as separators.
bool is_relative_and_below(std::string_view path);

// Whether a path from outside stays below the folder it is joined to: it is not empty, not absolute,
// and holds no ".." component, drive or control character. Both kinds of slash count as separators.
bool is_inside_game_folder(std::string_view path);

// Whether `name` is one such component: no '/', '\' or ':', and neither "." nor "..".
bool is_safe_file_name(std::string_view name);

// "folder/name", when `name` stays inside the folder.
std::optional<std::string> path_inside(std::string_view folder, std::string_view name);

// A player's folder under custom/: the name in lower case without its clan tag, when that is safe.
std::optional<std::string> player_folder_name(std::string_view player_name);

} // namespace zv
