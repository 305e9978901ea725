#pragma once

#include "game/customs/player_customs.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// "custom/<folder name>", or nothing for a name that is not safe in a path.
std::optional<std::string> custom_folder(std::string_view folder_name);

// The path of that folder's item.dat.
std::optional<std::string> item_file(std::string_view folder_name);

// Reads one line of item.dat; true when it was applied or is a comment.
bool parse_custom(std::string_view line, player_customs& customs);

// Clears the record and reads a file into it. Gives the number of lines that failed, or nothing
// when the file cannot be opened.
std::optional<int> load_customs(const std::string& path, player_customs& customs);

// Writes the record as an item.dat; false, with a message, on failure.
bool save_customs(const std::string& path, const player_customs& customs);

} // namespace zv
