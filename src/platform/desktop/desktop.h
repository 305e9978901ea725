#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Hands a URL or a file to the user's preferred program; false when that cannot be started.
bool open_on_desktop(std::string_view url_or_path);

// Makes the desktop open .rpl files with the program at this path.
bool register_replay_filetype(std::string_view program);

// The same for the running program.
bool register_filetypes();

// Creates the user's folder, under APPDATA or else the XDG data folder, and returns its path.
std::optional<std::string> create_user_folder();

} // namespace zv
