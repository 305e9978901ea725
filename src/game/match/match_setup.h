// Starting a match, and taking it back to its first frame.
#pragma once

#include "game/match/match_kind.h"
#include "game/rules/game_rules.h"

namespace zv {

// Builds the built-in world, with two fighters waiting in it. destroy_world undoes it.
void init_simulation();

// No world and no match, as before the first init_simulation.
void forget_match();

// Starts a match, paused at frame 0, and sets game_type and replay_mode to suit it. A local match
// with the rules of the one before keeps that one's world.
void start_match(match_kind kind, const game_rules& rules);

// Puts the fighters, the objects and the blood as they are at frame 0, and changes nothing else.
void return_to_start();

// Puts the present match back to frame 0; its recording stays.
void reset_match();

// Replaces the world by the built-in one, as a script does that is about to shape it.
void init_mod_world();

} // namespace zv
