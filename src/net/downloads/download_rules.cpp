#include "net/downloads/download_rules.h"

#include "base/files.h"
#include "base/math/md5.h"
#include "base/paths.h"
#include "base/text/strings.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace zv {
namespace {

namespace fs = std::filesystem;

struct passive_kind {
    std::string_view ending;
    std::size_t max_size;
};

// The main thread reads these files whole, so each kind has room for a real one and little more.
constexpr auto passive_kinds = std::to_array<passive_kind>({
    {".tga", 8 * megabyte},
    {".wav", 8 * megabyte},
    {".rpl", 4 * megabyte},
    {".zvm", megabyte},
    {".inc", megabyte},
    {"/item.dat", megabyte},
});

constexpr unsigned max_picture_side = 1024;
// Where a TGA file's header has the width, and after it the height, each a little-endian pair of bytes.
constexpr std::size_t tga_width_offset = 12;
constexpr std::size_t tga_height_offset = 14;

constexpr auto offered_folders = std::to_array<std::string_view>({"custom/", "data/", "replay/"});

// The one spelling of a path: "data/./a" and "data\\a" are "data/a".
std::string normal_path(std::string_view path) {
    return fs::path(str_replace_all(path, "\\", "/")).lexically_normal();
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// 0 when the file ends before it.
unsigned side_at(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 2) {
        return 0;
    }
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

} // namespace

file_status file_md5_status(const std::string& path, std::string_view expected) {
    if (!exists(path)) {
        return file_status::missing;
    }
    if (!file_exists(path)) {
        return file_status::unreadable;
    }
    const bool current = expected == never_fetch || (expected != always_fetch && has_md5(path, expected));
    return current ? file_status::up_to_date : file_status::differs;
}

bool has_md5(const std::string& path, std::string_view expected) {
    const auto digest = md5_file(path);
    return digest && equal_ignoring_case(md5_digest_hex(*digest), expected);
}

bool is_in_script_folder(std::string_view path) {
    return str_lower(normal_path(path)).starts_with("data/script/");
}

bool is_passive_file(std::string_view path) {
    return passive_size_limit(path) > 0 && !is_in_script_folder(path);
}

std::size_t passive_size_limit(std::string_view path) {
    const std::string name = str_lower(normal_path(path));
    for (const passive_kind& kind : passive_kinds) {
        if (name.ends_with(kind.ending)) {
            return kind.max_size;
        }
    }
    return 0;
}

bool is_oversized_picture(const std::string& download, std::string_view target) {
    if (!str_lower(target).ends_with(".tga")) {
        return false;
    }
    const std::string bytes = read_file(download).value_or("");
    return std::max(side_at(bytes, tga_width_offset), side_at(bytes, tga_height_offset)) > max_picture_side;
}

std::optional<std::string> offered_file_target(std::string_view path) {
    if (!is_inside_game_folder(path) || !is_passive_file(path)) {
        return std::nullopt;
    }
    std::string target = normal_path(path);
    const std::string lower_case = str_lower(target);
    // The game looks for a player's files under lower-case names.
    if (lower_case.starts_with("custom/")) {
        target = lower_case;
    }
    const auto holds_target = [&target](std::string_view folder) { return target.starts_with(folder); };
    const bool replaces_replay = lower_case.ends_with(".rpl") && exists(target);
    if (replaces_replay || std::ranges::none_of(offered_folders, holds_target)) {
        return std::nullopt;
    }
    return target;
}

std::error_code move_into_place(const std::string& download, const std::string& target) {
    std::error_code error;
    if (const fs::file_status old = fs::status(target, error); fs::is_regular_file(old)) {
        fs::permissions(download, old.permissions(), error);
    }
    fs::rename(download, target, error);
    return error;
}

} // namespace zv
