// What was to be seen at each frame, so that a match can be shown again without simulating it.
#pragma once

#include "base/vector.h"

#include <optional>

namespace zv {

// Later frames are neither saved nor shown.
inline constexpr int max_snapshots = 2048;

// The finished match is being shown from the snapshots.
inline bool snapshot_playback = false;

// Forgets all snapshots and their emotes, and ends the playback.
void snapshot_clear();

// Keeps the poses, damage, blood and emotes of this frame.
void snapshot_save(int frame);

// Puts a saved frame back, and shows the emotes said at it again.
void snapshot_restore(int frame);

bool snapshot_is_valid(int frame);

// Whether the match left anything to play back.
inline bool snapshot_any() {
    return snapshot_is_valid(0);
}

// Where a fighter's hand held on to something at that frame.
std::optional<dvec3> snapshot_grip_anchor(int frame, int fighter, int hand);

} // namespace zv
