// The turn clock: a turn is a number of frames, and between turns the match waits for input.
#pragma once

namespace zv {

// Runs a turn of this many frames; of the rules' next turn length when it is 0 or less.
void begin_turn(int frames = 0);

// The rules' next turn length plus one, which is where its countdown starts. Moves on in their list.
int next_turn_length();

// Counts the running turn down; in multiplayer it also begins a turn when everyone is ready.
void turn_timer_step();

// Stops the match with a ghost preview; in multiplayer it takes over the server's state first.
void end_turn();

// Has the own turn committed when its time is up, or when no player is selected.
void mp_check_turn_timeout();

// Gives the players the rules' reaction time from now.
void restart_turn_deadline();

} // namespace zv
