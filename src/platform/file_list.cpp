#include "platform/file_list.h"

#include "base/format.h"
#include "base/paths.h"
#include "base/text/strings.h"

#include <algorithm>
#include <filesystem>

namespace zv {

namespace {

constexpr std::size_t longest_listed_name = 62;

bool listed_before(const std::string& a, const std::string& b) {
    return equal_ignoring_case(a, b) ? a < b : less_ignoring_case(a, b);
}

const FileList& rescan(file_kind kind, std::string_view folder, std::string_view pattern) {
    FileList& list = get_file_list(kind);
    list.scan(folder, pattern);
    return list;
}

} // namespace

std::optional<std::vector<std::string>> list_folder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(resolve_data_path(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) {
        return std::nullopt;
    }
    std::ranges::sort(names, listed_before);
    return names;
}

std::optional<int> FileList::scan(std::string_view folder, std::string_view pattern) {
    auto names = list_folder(folder);
    if (!names) {
        print_error("cant open the directory %.*s\n", ZV_VIEW_ARGS(folder));
        clear();
        return std::nullopt;
    }
    std::erase_if(*names, [pattern](const std::string& name) {
        return !str_contains(name, pattern) || name.size() > longest_listed_name;
    });
    items_ = std::move(*names);
    return count();
}

const FileList& scan_replay_files() {
    return rescan(file_kind::replay, "replay", "rpl");
}

const FileList& scan_script_files() {
    return rescan(file_kind::script, "data/script", "lua");
}

const FileList& scan_mod_files() {
    return rescan(file_kind::mod, "data/mod", "zvm");
}

const FileList& scan_shader_files() {
    return rescan(file_kind::shader, "data/shader", "inc");
}

} // namespace zv
