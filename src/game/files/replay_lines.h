// What each line of a replay file does.
#pragma once

#include "game/files/parse_cmd.h"
#include "game/rules/game_rules.h"

namespace zv {

// What the reader of a replay keeps from line to line.
struct replay_stream {
    game_rules incoming_rules;
    bool match_started = false;
    int replay_cursor = 0;          // the keyframe being filled
    bool skipping_frame = false;    // the last FRAME line has no place in the recording
    bool looks_after_start = false; // looks came for fighters that already stand
};

// The handlers that start the match and fill the keyframes and the camera track.
const cmd_column<replay_stream>& replay_column();

} // namespace zv
