#pragma once

namespace zv {

// Who starts a match, and so whose rules it follows.
enum class match_kind {
    local,   // the user's own game; its rules become edit_rules
    replay,  // a replay file; the keyframes, names and camera are kept
    network, // a game server
};

} // namespace zv
