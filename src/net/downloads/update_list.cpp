#include "net/downloads/update_list.h"

#include "base/number_readers.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "net/downloads/download_rules.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

constexpr std::size_t md5_hex_length = 32;
constexpr std::size_t min_path_length = 5;
constexpr std::size_t extension_length = 4;

// A line with flags is meant for this client when it has none set, or both of these.
constexpr int wanted_flags = 0x04 | 0x10;

// Data that the update host, unlike a game server, may send without a checksum.
constexpr auto further_data_endings = std::to_array<std::string_view>({".txt", ".dat", ".ttf", ".bmp"});

struct listed_file {
    std::string path;
    std::string checksum;
};

std::string local_name(std::string_view listed_path) {
    return str_lower(strip_clan_tag(listed_path));
}

// A program file is not replaced while it runs; the new one is put beside it.
std::string pending_name(std::string_view listed_path) {
    if (!str_contains(listed_path, ".")) {
        return local_name(listed_path);
    }
    return local_name(with_extension(listed_path, ".upd"));
}

bool flags_allow(std::string_view field) {
    const int flags = int_or_zero(field.substr(0, 2));
    return flags == 0 || (flags & wanted_flags) == wanted_flags;
}

bool update_accept_path(std::string_view path) {
    return path.size() >= min_path_length && !str_contains(path, "custom/");
}

// What is not known to be data counts as code.
bool is_data(std::string_view path) {
    const auto ends_path = [path](std::string_view ending) { return path.ends_with(ending); };
    return is_passive_file(path) ||
           (std::ranges::any_of(further_data_endings, ends_path) && !is_in_script_folder(path));
}

// Nothing for a line that is malformed or meant for other clients.
std::optional<listed_file> parse_line(std::string_view line, update_log& log) {
    const std::vector<std::string_view> fields = str_split(line, " \t");
    if (fields.size() != 2 && fields.size() != 3) {
        log.print("Wrong number of parameters (%zu). Skipped.", fields.size());
        return std::nullopt;
    }
    if (fields.size() == 3 && !flags_allow(fields[2])) {
        return std::nullopt;
    }
    listed_file file{std::string(fields[0]), std::string(fields[1])};
    if (file.checksum.size() != md5_hex_length && file.checksum.size() != 1) {
        log.print("Checksum wrong length (%zu): \"%s\". Skipped.", file.checksum.size(),
                  file.checksum.c_str());
        return std::nullopt;
    }
    return file;
}

// Nothing for a file that is up to date or may not be fetched.
std::optional<update_entry> entry_for(const listed_file& file, update_list_kind kind,
                                      std::string_view code_refusal, update_log& log) {
    const std::string name = local_name(file.path);
    const std::string target = kind == update_list_kind::version ? pending_name(file.path) : name;
    // Taking the clan tag out can make a harmless path climb, so it is the results that are checked.
    const bool confined = is_inside_game_folder(name) && is_inside_game_folder(target);
    if (file.checksum == never_fetch ||
        (confined && file_md5_status(name, file.checksum) == file_status::up_to_date)) {
        return std::nullopt;
    }
    if (!confined || !update_accept_path(name)) {
        log.print("skipping %s", file.path.c_str());
        return std::nullopt;
    }
    const bool is_code = kind == update_list_kind::version || !is_data(name);
    if (is_code && file.checksum.size() != md5_hex_length) {
        log.print("skipping %s: code needs a checksum", file.path.c_str());
        return std::nullopt;
    }
    if (is_code && !code_refusal.empty()) {
        log.print("skipping %s: %.*s", file.path.c_str(), static_cast<int>(code_refusal.size()),
                  code_refusal.data());
        return std::nullopt;
    }
    return update_entry{name, target, file.checksum, is_code};
}

} // namespace

std::string with_extension(std::string_view path, std::string_view extension) {
    return std::string(cut_tail(path, extension_length)).append(extension);
}

std::optional<std::vector<update_entry>> update_read_list(const std::string& list_file, update_list_kind kind,
                                                          std::string_view code_refusal, update_log& log) {
    const auto lines = read_lines(list_file);
    if (!lines) {
        log.print("Unable to open %s. Aborting.", list_file.c_str());
        return std::nullopt;
    }
    std::vector<update_entry> entries;
    for (const std::string& untrimmed : *lines) {
        const std::string_view line = str_trim(untrimmed);
        if (is_html_line(line)) {
            log.print("%s content invalid - server might be busy. Aborting.", list_file.c_str());
            return std::nullopt;
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto file = parse_line(line, log);
        if (auto entry = file ? entry_for(*file, kind, code_refusal, log) : std::nullopt) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

} // namespace zv
