/*
 * Moves the program between free play, lessons and network games, and carries the commands to play
 * a turn, pause, edit, rewind or select to the match code or the server. The functions work on the
 * shared game and world state, and tell the scripts about each change through hooks. The order of
 * those calls matters: game_left goes out before a match is replaced or rewound, and the hooks for
 * a new game follow once the new match stands.
 */
#include "app/flow/game_flow.h"

#include "app/events.h"
#include "app/sound/match_sounds.h"
#include "app/sound/sound.h"
#include "base/account.h"
#include "base/checks.h"
#include "base/message_log.h"
#include "game/bouts/bout_list.h"
#include "game/customs/pending_customs.h"
#include "game/fighter/joint_control.h"
#include "game/files/camera_track.h"
#include "game/match/ghosts.h"
#include "game/match/match_setup.h"
#include "game/match/playback.h"
#include "game/match/server_state.h"
#include "game/match/turns.h"
#include "game/recording/keyframes.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "render/shaded/floor_stains.h"
#include "scene/camera/recorder.h"
#include "scene/hud/hud.h"
#include "scene/world/readouts.h"

namespace zv {

namespace {

constexpr int lesson_frames = 100;
constexpr int space_block_ms = 3000;

int space_block_until = 0;
bool lesson_starting = false;

void set_default_player_names() {
    set_player_name(0, account_name.empty() ? default_player_names.front() : account_name.view());
    reset_player_names();
}

void clear_stains_and_looks() {
    clear_floor_stains();
    customs_reset_all();
}

// A game on this machine leaves the room: the connection would no longer be read, and the server would wait
// on a player who is gone.
void leave_room() {
    if (net_is_connected()) {
        net_disconnect();
    }
}

void start_local_match() {
    start_match(match_kind::local, edit_rules);
    // Starts at 1, so every opponent holds while fighter 0 keeps the joints that start_match gave
    // it.
    for (int opponent = 1; opponent < world.num_players; ++opponent) {
        player_set_all_joints(opponent, motor_state::hold);
    }
}

// Whether another step of a batch still fits into the turn, with two frames to spare.
bool batch_has_room() {
    constexpr int spare_frames = 2;
    // Turn lengths repeat once the list is used up, so turnframes_count must be above 0. With a
    // length of 10 there is room after 7 frames (7 < 8), but not after 8.
    const int turn_length = current_rules.turnframes[world.turn_cycle % current_rules.turnframes_count];
    return world.match_frame - world.turn_keyframe_frame < turn_length - spare_frames;
}

// A batched turn is tried out in steps; at its end the fighters go back, to play it with the others.
void send_batched_turn(player& own, bool one_step) {
    net_send_turn(own.slot, turn_kind::batched);
    if (one_step && batch_has_room()) {
        // send_own_turn refuses a fighter whose turn_sent is set, so the flag is cleared to let
        // the next step of the batch through.
        own.turn_sent = false;
        begin_turn(current_rules.turn_sync);
        return;
    }
    // Goes back to the frame where the turn began, unless no step has moved the match yet.
    if (world.match_frame != world.turn_keyframe_frame) {
        set_match_frame(world.turn_keyframe_frame);
    }
    net_send_batch_end(own.slot);
    own.turn_sent = true;
    // The batch is no longer open, so send_own_turn does not take the batched path again for it.
    game.turn_sync = batch_state::sent;
}

void send_own_turn(bool one_step) {
    player* own = get_player(game.own_slot);
    // Nothing is sent without an own fighter, while frames are running, before the bouts are
    // complete, or once the fighter is ready or has sent its turn. The null test must stay first,
    // as the later ones read through the pointer.
    if (!own || is_simulating() || !bouts_complete() || own->ready || own->turn_sent) {
        return;
    }
    if (current_rules.turn_sync != 0 && game.turn_sync == batch_state::open) {
        send_batched_turn(*own, one_step);
        return;
    }
    net_send_turn(own->slot, turn_kind::single);
    ghost_stop();
}

} // namespace

// The teams are assigned in edit_rules before start_local_match hands those rules to start_match.
// The room is left before the bout and spectator counts are zeroed, so the local match starts with
// neither.
void start_free_play() {
    game.replay_mode = replay_state::live;
    on_script.game_left();
    rules_assign_teams(edit_rules);
    leave_room();
    clear_stains_and_looks();
    game.num_bouts = 0;
    game.num_spectators = 0;
    game.turn_deadline = 0;
    set_default_player_names();
    start_local_match();
    on_script.new_game();
    camera_keyframes_clear();
}

// new_game fires before the script is loaded and again at the end. Only the second call finds both
// the lesson script run and its match in place.
void start_tutorial_game(std::string_view script) {
    on_script.game_left();
    on_script.new_game();
    on_script.load_script(script);
    chat_clear_all();
    leave_room();
    clear_stains_and_looks();
    // Raised only around the start of the match, so that code running inside it can ask
    // lesson_match_starting.
    lesson_starting = true;
    start_local_match();
    lesson_starting = false;
    // The short length goes into the current and pending rules only; edit_rules keeps the match
    // length that the user chose.
    current_rules.matchframes = lesson_frames;
    pending_rules.matchframes = lesson_frames;
    on_script.new_game();
}

bool lesson_match_starting() {
    return lesson_starting;
}

bool load_game_script(std::string_view line) {
    on_script.game_left();
    return on_script.load_script(line);
}

void reset_for_network_game() {
    on_script.game_left();
    clear_stains_and_looks();
    clear_bout_list();
    game.turn_deadline = 0;
    game.network_games = 0;
    for (int slot = 0; slot < max_players; ++slot) {
        set_player_name(slot, default_player_names[slot]);
    }
    // A local set of multiplayer defaults is used, so the rules edited for free play neither shape
    // this match nor get overwritten by it.
    game_rules network_default_rules;
    rules_set_defaults(play_mode::multi, network_default_rules);
    start_match(match_kind::network, network_default_rules);
    hud_hidden = false;
    game.fight_name_shown = false;
    on_script.new_network_game();
    camera_keyframes_clear();
}

void ready_or_new_game() {
    if (in_network_game()) {
        net_send_ready();
    } else {
        start_free_play();
    }
}

void hit_button_step(int frames) {
    if (is_multiplayer()) {
        // In multiplayer the frame count is not passed on: 1 asks for a single step of a batch,
        // and any other value for the whole turn.
        send_own_turn(frames == 1);
        return;
    }
    on_script.freeze_left();
    begin_turn(frames);
}

void toggle_pause(int turn_frame) {
    if (!toggle_match_pause(turn_frame)) {
        return;
    }
    // Asked after the toggle, so true means that the match has just resumed and false that it has
    // just paused.
    if (frames_run()) {
        on_script.freeze_left();
        return;
    }
    if (is_replaying()) {
        play_player_sound_cues();
    }
    on_script.freeze_entered();
}

void enter_edit_mode() {
    // Read before the takeover, which may itself pause the match. A match that was already paused
    // has entered its freeze before, so the hook is not fired a second time.
    const bool was_running = !world.game_paused;
    if (!edit_match_from_here()) {
        return;
    }
    play_player_sound_cues();
    if (was_running) {
        on_script.freeze_entered();
    }
}

void rewind_game() {
    if (!is_multiplayer()) {
        on_script.game_left();
    }
    clear_match_readouts();
    rewind_match();
    recorder_on_rewind();
}

void rewind_and_clear_stains() {
    rewind_game();
    clear_floor_stains();
}

void set_selected_player(int player) {
    game.selected_player = player;
    play_selection_sound();
    // A preview would halt a running turn, which in a room could then never be played on.
    if (is_simulating()) {
        return;
    }
    // Read before ghost_stop, so that the choice between one ghost and all of them outlives the
    // stop.
    const bool all = world.ghost_mode == ghost_view::all;
    ghost_stop();
    if (all) {
        ghost_start_all();
    } else {
        ghost_start_one(player);
    }
}

void select_player_quiet(int player) {
    if (is_index(player, world.num_players)) {
        game.selected_player = player;
    }
}

void set_message_until(int tick) {
    space_block_until = tick;
}

bool space_key_blocked() {
    // The last tick is still blocked: a rewind at tick 10000 blocks the key up to and including
    // 13000, and 13001 is free.
    return space_block_until != 0 && game.frame_tick <= space_block_until;
}

void rewind_and_block_space() {
    rewind_game();
    set_message_until(game.frame_tick + space_block_ms);
}

void default_account_name() {
    if (account_name.empty()) {
        account_name = "uke";
    }
}

} // namespace zv
