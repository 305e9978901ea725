#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The ghost modes that the account owns; not 0 makes a mode available.
struct equipment {
    int long_ghost = 0; // ghost mode 1
    int turn_ghost = 0; // ghost mode 2
    int spare = 0;      // only kept

    bool operator==(const equipment&) const = default;
};

// The user's equipment.
equipment& equipment_get();

// Reads the text of a GHOST line.
void equipment_read_ghost(std::string_view text, equipment& record);

// The GHOST line, with its line feed.
std::string equipment_write_ghost(const equipment& record);

// Reads one line of equipment.dat; true when it was applied or is a comment.
bool parse_equipment(std::string_view line, equipment& record);

// Replaces the record by a file's. Gives the number of lines that failed, or nothing, with the
// record untouched, when the file cannot be opened.
std::optional<int> load_equipment(const std::string& path, equipment& record);

// Writes the record; false, with a message, on failure.
bool save_equipment(const std::string& path, const equipment& record);

// Loads the user's equipment from the folder of an account (the name may carry a clan tag).
void load_own_equipment(std::string_view account);

// Saves the user's equipment in the folder of an account.
void save_own_equipment(std::string_view account);

} // namespace zv
