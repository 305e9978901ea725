// What a match tells the rest of the program.
#pragma once

#include "base/vector.h"
#include "game/match/match_kind.h"
#include "game/state/world_state.h"

namespace zv {

struct match_events {
    // The fighters of a new match stand at frame 0.
    void (*match_started)(match_kind kind) = [](match_kind) {};
    // Looks have come, after its start, for the fighters of a replay.
    void (*looks_arrived)() = [] {};
    // A replay's NEWGAME line starts its match: what the last one left in the scene has to go.
    void (*replay_announced)() = [] {};
    // The same match is back at frame 0.
    void (*match_reset)() = [] {};

    // A frame is about to be simulated; input given now takes effect in it.
    void (*frame_entered)() = [] {};
    // The input is applied, the frame counted, and the bodies are about to move.
    void (*frame_prepared)() = [] {};
    // The fighters have moved, by simulation or from a snapshot.
    void (*fighters_moved)() = [] {};
    // This frame has been put back from its snapshot.
    void (*snapshot_shown)(int frame) = [](int) {};

    // A fighter's part has taken a blow.
    void (*part_hit)(int fighter, int part) = [](int, int) {};
    // A drop of blood has hit the floor.
    void (*blood_landed)(dvec3 position, dvec3 velocity, float size, vec3 color) = [](dvec3, dvec3, float,
                                                                                      vec3) {};

    // The match waits for the next turn's input.
    void (*turn_ended)() = [] {};
    // A replay has played the frames it was asked to step, and wants to be paused.
    void (*replay_step_ended)() = [] {};

    // A live match has been decided.
    void (*match_ended)(match_result_code code) = [](match_result_code) {};
    // A match or a replay has reached its result, which is to be shown.
    void (*result_reached)() = [] {};
    // The finished match wants to be played from its start.
    void (*rewind_due)() = [] {};
    // The replay being browsed has had its time.
    void (*next_replay_due)() = [] {};

    // Whether the game server is connected.
    bool (*server_connected)() = [] { return false; };
    // The own player has a place in the match that has just started.
    void (*own_player_seated)() = [] {};
    // The own turn has to go to the server now.
    void (*turn_commit_due)() = [] {};
};

inline match_events on_match;

} // namespace zv
