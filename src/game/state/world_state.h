// The state of the match, and of the game around it.
#pragma once

#include "base/fixed_string.h"
#include "base/vector.h"
#include "game/rules/game_rules.h"
#include "game/state/anatomy.h"
#include "game/state/mod_world.h"
#include "game/state/player.h"

#include <array>
#include <span>
#include <string_view>

namespace zv {

// Whose ghosts show the coming turn.
enum class ghost_view { none = 0, one = 1, all = 2 };

enum class match_result_code { win = 0, draw = 1, disqualification = 2 };

// Slot i holds i when player i is listed, else no_player.
using player_slots = std::array<int, max_fighters>;
inline constexpr player_slots nobody{no_player, no_player};

// Values of world_state::server_word.
inline constexpr int result_extra_belt_upgrade = 1;
inline constexpr int result_extra_too_few_turns = 2;

// The value of world_state::result_shown while a script deals with the end of the match itself.
inline constexpr int result_left_to_script = -1;

struct world_state {
    int num_players = max_fighters;
    int teams = 0;
    bool game_paused = true;
    int match_frame = 0;
    int announced_frame = -1;      // the last frame that the scripts were told of
    int turn_frame = 0;            // counts down to the end of the turn
    int turn_cycle = 0;            // the next entry of the rules' turn lengths
    bool first_turn_frame = false; // a multiplayer turn begins in this tick
    int start_time = 0;            // seconds; kept while the option benchmark is on

    bool game_over = false;
    int result_frame = -1;
    match_result_code result_code = match_result_code::win;
    player_slots winners = nobody;
    player_slots losers = nobody;
    int server_word = 0;                      // what the server adds to the result
    std::array<dvec3, max_fighters> dq_pos{}; // where each fighter was disqualified
    std::array<int, max_fighters> wins{};     // in free play
    int next_game_frame = 0;                  // the frame from which the delay before the replay runs
    int gameover_deadline = 0;                // frame tick at which an idle game gives way to replays
    int result_shown = 0;

    ghost_view ghost_mode = ghost_view::none;
    int ghost_mode_row = 0;
    int ghost_frame = 0;
    int ghost_length = 100;

    int recorded_frames = 0; // keyframes in use
    int keyframe_cursor = 0; // the next keyframe to play

    int received_bits = 0; // what the server has vouched for, for all players at once
    object_states received_objects;
    bool received_objects_pending = false;
    int turn_keyframe_frame = 0; // where the batched turn began

    int frame_delta = 0;        // ms since the frame drawn before
    bool flame_preview = false; // flames burn even while the match waits

    // The player who won, or no_player.
    int winner() const { return winners[0] != no_player ? winners[0] : winners[1]; }
};

// A replay that loops is `playing`; one that gives way to the next in its folder is `browsing`.
enum class replay_state { live = 0, playing = 1, browsing = 2 };

// Where a multiplayer match with batched turns stands.
enum class batch_state { off = 0, open = 1, sent = 2 };

inline constexpr int no_client = -1;

struct game_context {
    int selected_player = no_player;
    int selected_joint = no_joint;
    int selected_body = no_body;

    replay_state replay_mode = replay_state::browsing;
    fixed_string<256> fight_name;
    fixed_string<256> author_name;
    bool fight_name_shown = false;
    bool autosave_allowed = true;

    play_mode game_type = play_mode::single;
    int own_client_id = no_client;
    int own_slot = no_player; // no_player while spectating
    int num_bouts = 0;
    int num_spectators = 0;
    int network_games = 0; // NEWGAME lines since connecting
    batch_state turn_sync = batch_state::off;
    int turn_deadline = 0; // frame tick; 0 for none

    int frame_tick = 0; // ms, read once per frame step
};

inline world_state world;
inline game_context game;

// The fighters of the match, and their ghosts in the same order.
std::span<player> fighters();
std::span<player> ghosts();

// Every slot that holds a ragdoll.
inline std::span<player> ragdolls() {
    return std::span(players).first(player_count);
}

inline bool is_multiplayer() {
    return game.game_type == play_mode::multi;
}

inline bool is_replaying() {
    return game.replay_mode != replay_state::live;
}

inline bool is_previewing() {
    return world.ghost_mode != ghost_view::none;
}

// Whether the match or the replay moves on: it is not paused, and no ghost has taken over.
inline bool frames_run() {
    return !world.game_paused && !is_previewing();
}

// Whether the frames of a live turn are running.
inline bool is_simulating() {
    return frames_run() && !is_replaying() && !world.game_over;
}

inline void world_freeze() {
    world.game_paused = true;
}

inline void world_unfreeze() {
    world.game_paused = false;
}

// Whether the room has a player for every fighter.
inline bool bouts_complete() {
    return game.num_bouts >= world.num_players;
}

// The fighter whose bout entry holds the own client id, or no_player.
int find_own_player();

// Sets own_slot from the bout list: no_player while any fighter's entry is missing. True when found.
bool find_own_slot();

inline constexpr int ms_per_second = 1000;

// What the frame tick will be in so many seconds.
int tick_after(int seconds);

// Gives an exhibition game five more seconds before the replays take over.
void set_gameover_deadline();

} // namespace zv
