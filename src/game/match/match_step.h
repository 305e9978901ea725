// The heartbeat of a match.
#pragma once

namespace zv {

// One tick: the turn clock and the turn deadline, then one frame of whatever is running: the snapshot
// playback, the ghost preview or the match itself.
void step_match();

// One frame of the match or of its replay, and whatever follows from it: breaks, blood, the result.
void simulate_frame();

// Shows the present frame from its snapshot and goes on to the next.
void play_snapshot_frame();

} // namespace zv
