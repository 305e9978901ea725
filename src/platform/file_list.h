#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The names in a folder, sorted without regard to case; nothing when it cannot be read.
std::optional<std::vector<std::string>> list_folder(std::string_view folder);

// The names in one folder that a window or a command offers.
class FileList {
public:
    // Keeps the names of under 63 characters that contain `pattern`, and returns how many there are.
    // A folder that cannot be read is reported and leaves the list empty.
    std::optional<int> scan(std::string_view folder, std::string_view pattern);

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

private:
    std::vector<std::string> items_;
};

enum class file_kind { replay, script, mod, shader };

inline std::array<FileList, 4> file_lists;

// The list as it was last scanned.
inline FileList& get_file_list(file_kind kind) {
    return file_lists[static_cast<std::size_t>(kind)];
}

// Each lists its folder afresh and returns the list.
const FileList& scan_replay_files();
const FileList& scan_script_files();
const FileList& scan_mod_files();
const FileList& scan_shader_files();

} // namespace zv
