#pragma once

#include <string_view>

namespace zv {

// Starts a single-player match from the edited rules.
void start_free_play();

// Starts a short single-player match under a lesson script.
void start_tutorial_game(std::string_view script);

// True while a lesson's match starts, whose camera is the lesson script's to set.
bool lesson_match_starting();

// Fires the leave-game hook and runs a script; false when it failed.
bool load_game_script(std::string_view line);

// Sets up the empty match that is shown until a game server starts one.
void reset_for_network_game();

// Tells the server that the player is ready, or starts free play when there is no server.
void ready_or_new_game();

// The space key between turns. With `frames` 0 it plays a whole turn, else only that many frames.
void hit_button_step(int frames);

// Pauses or resumes the match; a resumed replay stops again after `turn_frame` frames, unless that is 0.
void toggle_pause(int turn_frame);

// Takes over a replay at the current frame, to play on from there.
void enter_edit_mode();

// Plays the match again from its first frame.
void rewind_game();
void rewind_and_clear_stains();

// Selects a player with a sound, and shows its ghost.
void set_selected_player(int player);

// Selects a player without either; an index that names no fighter is ignored.
void select_player_quiet(int player);

// The space key does not start a new game before this tick; 0 lifts the block.
void set_message_until(int tick);
bool space_key_blocked();

// Rewinds the finished match and blocks the space key for a moment, so that the replay is seen.
void rewind_and_block_space();

// Names the account "uke" when it has no name.
void default_account_name();

} // namespace zv
