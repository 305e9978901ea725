#pragma once

#include <string>
#include <string_view>

namespace zv {

// Leaves any server and plays a file of the replay folder. False, with a message, when it does not load.
bool load_replay_file(std::string_view name);

// Plays the replay named at start-up, from anywhere. When it does not read, the match that is there is shown
// as a replay instead.
void play_command_line_replay(const std::string& path);

// Plays the replays of the folder one after another, from the first; false when the folder holds none.
bool browse_replays();

// Plays an entry of the replay folder's listing.
bool load_replay_by_index(int index);

// Step through the replay folder, wrapping at its ends.
void play_next_replay();
void play_previous_replay();

} // namespace zv
