/*
 * Decides which offered files may be stored, where, how large they may be and whether the present
 * copy is current. The kind of a file follows from the ending of its normalized, lower-cased path,
 * so other spellings of a path meet the same rules. offered_file_target() turns an offered path
 * into the one to write, and later steps should use that result and not the offered text. After
 * the download, is_safe_to_load() looks at the content and move_into_place() puts the file in
 * position.
 */
#include "net/downloads/download_rules.h"

#include "base/files.h"
#include "base/math/md5.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "net/downloads/media_checks.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace zv {
namespace {

namespace fs = std::filesystem;

struct passive_kind {
    std::string_view ending;
    std::size_t max_size;
    // Null for kinds whose content is not examined; these are bound by the size limit alone.
    bool (*check)(std::string_view bytes) = nullptr;
};

// The main thread reads these files whole, so each kind has room for a real one and little more.
constexpr auto passive_kinds = std::to_array<passive_kind>({
    {".tga", 8 * megabyte, is_modest_picture},
    {".wav", 2 * megabyte, is_plain_sound},
    {".rpl", 4 * megabyte},
    {".zvm", megabyte},
    {".inc", megabyte},
    {"/item.dat", megabyte},
});

constexpr auto offered_folders = std::to_array<std::string_view>({"custom/", "data/", "replay/"});

// The one spelling of a path: "data/./a" and "data\\a" are "data/a".
std::string normal_path(std::string_view path) {
    return fs::path(str_replace_all(path, "\\", "/")).lexically_normal();
}

bool exists(const std::string& path) {
    std::error_code ignored;
    // A path that cannot be examined counts as absent.
    return fs::exists(path, ignored);
}

// Null for a file of any other kind.
const passive_kind* kind_of(std::string_view path) {
    const std::string name = str_lower(normal_path(path));
    const auto* kind = std::ranges::find_if(
        passive_kinds, [&name](const passive_kind& row) { return name.ends_with(row.ending); });
    return kind == passive_kinds.end() ? nullptr : kind;
}

} // namespace

file_status file_md5_status(const std::string& path, std::string_view expected) {
    if (!exists(path)) {
        return file_status::missing;
    }
    if (!file_exists(path)) {
        return file_status::unreadable;
    }
    // The markers are settled without reading the file. never_fetch only helps a file that is
    // present, as a missing one has already returned above.
    const bool current = expected == never_fetch || (expected != always_fetch && has_md5(path, expected));
    return current ? file_status::up_to_date : file_status::differs;
}

bool has_md5(const std::string& path, std::string_view expected) {
    const auto digest = md5_file(path);
    // A file whose digest cannot be computed matches nothing. Letter case is ignored because
    // servers may write the hex digits either way.
    return digest && equal_ignoring_case(md5_digest_hex(*digest), expected);
}

bool is_in_script_folder(std::string_view path) {
    // Normalizing first catches detours: "data/x/../Script/a.inc" becomes "data/script/a.inc".
    return str_lower(normal_path(path)).starts_with("data/script/");
}

bool is_passive_file(std::string_view path) {
    return kind_of(path) != nullptr && !is_in_script_folder(path);
}

std::size_t passive_size_limit(std::string_view path) {
    const passive_kind* kind = kind_of(path);
    return kind != nullptr ? kind->max_size : 0;
}

bool is_safe_to_load(const std::string& download, std::string_view target) {
    // The kind comes from the target, because the download's own name ends in ".tmp" and would
    // match no kind.
    const passive_kind* kind = kind_of(target);
    return kind == nullptr || kind->check == nullptr || kind->check(read_file(download).value_or(""));
}

// "Custom\Bob\Item.dat" becomes "custom/bob/item.dat". Other paths keep their case and must match
// a folder exactly, so "Data/a.tga" is refused.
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
    // A replay already on the disk is never overwritten, whatever checksum comes with the offer.
    const bool replaces_replay = lower_case.ends_with(".rpl") && exists(target);
    if (replaces_replay || std::ranges::none_of(offered_folders, holds_target)) {
        return std::nullopt;
    }
    return target;
}

std::error_code move_into_place(const std::string& download, const std::string& target) {
    std::error_code error;
    // The new file takes over the old one's permissions, which the rename would otherwise replace
    // with its own. A failure here is overwritten by the result of the rename, so it does not stop
    // the move.
    if (const fs::file_status old = fs::status(target, error); fs::is_regular_file(old)) {
        fs::permissions(download, old.permissions(), error);
    }
    fs::rename(download, target, error);
    return error;
}

} // namespace zv
