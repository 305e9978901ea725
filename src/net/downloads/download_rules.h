#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Which files a server may send, and how they take the place of what is there.
namespace zv {

// What a list may give in place of an MD5 checksum.
inline constexpr std::string_view never_fetch = "0";
inline constexpr std::string_view always_fetch = "1";

inline constexpr std::size_t megabyte = std::size_t{1} << 20;

enum class file_status { up_to_date, differs, missing, unreadable };

// How a local file stands against the checksum that a server gives for it.
file_status file_md5_status(const std::string& path, std::string_view expected);

// Whether the file's MD5 is this one.
bool has_md5(const std::string& path, std::string_view expected);

// Whether the file is where the console runs any file as Lua, whatever its name ends in.
bool is_in_script_folder(std::string_view path);

// Whether the game only ever reads such a file as data, and never runs it.
bool is_passive_file(std::string_view path);

// The most bytes that a game server may send for such a file; 0 for a file of any other kind.
std::size_t passive_size_limit(std::string_view path);

// False for a download that is to become a picture or a sound, and would stall or crash its loader.
bool is_safe_to_load(const std::string& download, std::string_view target);

// Where a file that any game server may offer is stored; nothing when it may not be. Only passive files
// under custom/, data/ and replay/ are taken, and none that would replace a replay.
std::optional<std::string> offered_file_target(std::string_view path);

// Renames a finished download over its target, which keeps its permissions.
std::error_code move_into_place(const std::string& download, const std::string& target);

// Whether a line shows that a server has sent an error page in place of a list.
constexpr bool is_html_line(std::string_view line) {
    return line.starts_with('<');
}

} // namespace zv
