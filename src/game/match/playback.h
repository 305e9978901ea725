// Pausing, rewinding and editing: the match's side of them.
#pragma once

namespace zv {

// Pauses or resumes; a resumed replay asks to be paused again after `turn_frame` frames, unless that
// is 0. False, with nothing done, in a live multiplayer match.
bool toggle_match_pause(int turn_frame);

// Pauses a replay and makes it a live match that goes on from the present frame; what was recorded
// beyond is dropped. False, with nothing done, during a ghost preview and when the match is over.
bool edit_match_from_here();

// Plays the recorded match from its first frame.
void rewind_match();

} // namespace zv
