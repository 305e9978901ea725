#pragma once

#include <string>

namespace zv {

// Where a replay takes the fighters' names from.
enum class replay_names { players, bout_list };

// Saves the recorded match; false, with a message, when the file cannot be written.
bool write_replay_file(const std::string& path, replay_names names);

// Saves the finished match under autosave/ and tells the user.
void autosave_replay();

// Starts the match of a replay file and fills the keyframes, the camera track and the looks from
// it. False, with a message and the present match untouched, when the file cannot be read or
// holds no match.
bool read_replay_file(const std::string& path);

} // namespace zv
