#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user's list of friends. Names are compared without clan tag and letter case; any thread may ask.
namespace zv {

// Reads data/buddies.txt; a missing file is an empty list.
void buddy_init();

// Empties the list, leaving the file alone.
void buddy_deinit();

// False when the name is in the list already, or is empty.
bool buddy_add(std::string_view name);

// False when the name is not in the list.
bool buddy_remove(std::string_view name);

bool buddy_exists(std::string_view name);

// The names in the order in which they were added.
std::vector<std::string> buddy_names();

// Writes data/buddies.txt.
bool buddy_save();

} // namespace zv
