/*
 * Moves the match on by one tick. step_match handles deadlines and waiting results, then does one
 * of four things: shows a snapshot, runs a live frame, loops a finished preview or computes more
 * of one. A live frame may lead to a result, which goes through finish_match and conclude_match;
 * later ticks wait in move_on_after_delay and then ask for a rewind or the next replay. Handlers
 * in on_match can stop or replace the match, so its state is read again after calls where that
 * matters.
 */
#include "game/match/match_step.h"

#include "base/message_log.h"
#include "base/options.h"
#include "game/events.h"
#include "game/fighter/breaks.h"
#include "game/fighter/contacts.h"
#include "game/fighter/joint_control.h"
#include "game/files/replay_file.h"
#include "game/match/ghosts.h"
#include "game/match/match_setup.h"
#include "game/match/results.h"
#include "game/match/turns.h"
#include "game/physics/forces.h"
#include "game/recording/keyframes.h"
#include "game/recording/snapshots.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"

#include <algorithm>

namespace zv {
namespace {

// How long a finished match runs on before its replay.
constexpr int frames_after_game_over = 100;

// Tells the scripts of the frame, once. False when they have stopped the match or started another.
bool announce_frame() {
    if (!world.game_over && world.announced_frame != world.match_frame) {
        // Set before the call, so that a restart in the handler shows. At frame 40 this becomes
        // 40; a reset makes it -1 with match_frame 0, the two differ, and the old frame is
        // abandoned.
        world.announced_frame = world.match_frame;
        on_match.frame_entered();
        return frames_run() && world.announced_frame == world.match_frame;
    }
    return true;
}

// While a batch of turns is open, its frames are only a trial and stay out of the recording.
bool is_recording() {
    return !is_replaying() && game.turn_sync != batch_state::open;
}

// The first frame of a turn is stored even if nothing changed. During an open batch, only the
// frame the turn started from goes to store_turn_keyframe.
void record_frame() {
    if (is_recording()) {
        record_keyframe_and_follow(world.first_turn_frame ? keyframe_need::forced : keyframe_need::on_change);
    } else if (!is_replaying() && world.match_frame == world.turn_keyframe_frame) {
        store_turn_keyframe();
    }
}

// The bodies can no longer be used after a failed step, so the fighters go back to their starting
// places while match_frame stays where it is.
void stop_blown_up_match() {
    return_to_start();
    set_match_result(match_result_code::draw, nobody, nobody);
    world_freeze();
    chat_echo("The simulation blew up, and the match was stopped", msg_type::system);
}

// Runs after match_frame has gone up, so breaks belong to the frame that follows the step. Where
// they come from depends on the match: the keyframe in a replay, the pending breaks in
// multiplayer, and a check of the joints themselves in a local match whose rules allow breaking.
void break_joints() {
    if (is_replaying()) {
        apply_keyframe_breaks(world.match_frame);
    } else if (world.game_over) {
        return;
    } else if (is_multiplayer()) {
        apply_pending_breaks(world.match_frame);
    } else if (current_rules.has_flag(rule_flag_dismemberment | rule_flag_fracture)) {
        std::ranges::for_each(fighters(), check_joint_breaks);
    }
    // The match may end, or be saved, before the next frame begins.
    if (is_recording()) {
        record_keyframe(keyframe_need::on_change);
    }
}

void bleed_stumps() {
    for (player& who : fighters()) {
        for (int joint = 0; joint < joint_count; ++joint) {
            if (who.joints[joint].break_state == break_kind::dismembered) {
                joint_bleed(who, joint);
            }
        }
    }
}

void count_down_replay_step() {
    // The tests before the decrement keep a count of 0 from going below it. A count of 1 drops to
    // 0 and reports the end of the step once.
    if (is_replaying() && !is_multiplayer() && world.turn_frame > 0 && --world.turn_frame == 0) {
        on_match.replay_step_ended();
    }
}

// A replay's keyframe is applied before the scripts hear of the frame, so they see its input.
// Frame 10 is recorded and saved as snapshot 10 before the counter goes up; the breaks that follow
// are then handled as frame 11.
void run_frame() {
    if (is_replaying()) {
        apply_keyframe(world.match_frame);
    }
    if (!announce_frame()) {
        return;
    }
    record_frame();
    apply_thrust(world.match_frame);
    apply_pending_input();
    snapshot_save(world.match_frame);
    ++world.match_frame;
    clamp_velocities();
    on_match.frame_prepared();
    if (!step_with_contacts(collision_space::main)) {
        stop_blown_up_match();
        return;
    }
    on_match.fighters_moved();
    break_joints();
    bleed_stumps();
    count_down_replay_step();
}

void conclude_match() {
    for (const player& who : fighters()) {
        if (world.losers[who.slot] != no_player) {
            player_motors_off(who);
        }
    }
    // Starts the delay that move_on_after_delay measures.
    world.next_game_frame = world.match_frame;
    on_match.result_reached();
    if (is_replaying()) {
        return;
    }
    if (is_multiplayer()) {
        // Stored before the autosave, so that the saved replay contains the final frame.
        record_keyframe(keyframe_need::forced);
    }
    if (option_on(opt::autosave)) {
        autosave_replay();
    }
}

void finish_match() {
    if (!is_replaying()) {
        on_match.match_ended(world.result_code);
    }
    // A script may have answered with a new game, or may be showing the result in its own way.
    if (world.game_over && world.result_shown != result_left_to_script) {
        conclude_match();
    }
}

void move_on_after_delay() {
    // Zero means that nothing is waiting. A match concluded at frame 500 runs on through 600 and
    // moves on at 601; clearing the mark then makes this happen once.
    if (world.next_game_frame == 0 || world.match_frame - world.next_game_frame <= frames_after_game_over) {
        return;
    }
    world.next_game_frame = 0;
    if (game.replay_mode == replay_state::browsing) {
        on_match.next_replay_due();
        return;
    }
    // The first match after connecting was joined halfway, so its snapshots are not the whole of it.
    snapshot_playback = is_multiplayer() && snapshot_any() && game.network_games > 1;
    on_match.rewind_due();
}

void check_exhibition_deadline() {
    // A deadline of 0 means none is set. It is cleared on firing, and switching to browsing makes
    // later results lead to the next replay as well.
    if (world.gameover_deadline != 0 && world.gameover_deadline < game.frame_tick && !is_replaying() &&
        !is_multiplayer()) {
        world.gameover_deadline = 0;
        game.replay_mode = replay_state::browsing;
        on_match.next_replay_due();
    }
}

// A result can come between turns, as when the opponent leaves.
void resume_for_due_result() {
    if (is_multiplayer() && server_result_waits() && server_result.frame <= world.match_frame &&
        !frames_run()) {
        // ghost_stop leaves the world frozen, so an applied result has to unfreeze it, or the
        // frames after the result would not run.
        ghost_stop();
        if (mp_apply_result()) {
            world_unfreeze();
            finish_match();
        }
    }
}

} // namespace

void step_match() {
    turn_timer_step();
    mp_check_turn_timeout();
    resume_for_due_result();
    if (snapshot_playback) {
        play_snapshot_frame();
    } else if (!is_previewing()) {
        simulate_frame();
    } else if (ghost_ready()) {
        ghost_show_next_frame();
    } else {
        ghost_simulate_frame();
    }
    check_exhibition_deadline();
}

// The end of the match is checked even while the world is paused. Once the game is over, the first
// branch keeps the result from being concluded twice.
void simulate_frame() {
    if (frames_run()) {
        run_frame();
    }
    if (world.game_over) {
        move_on_after_delay();
    } else if (is_multiplayer() ? mp_apply_result() : check_match_end()) {
        finish_match();
    }
}

// Shows a stored frame without stepping physics. A result met on the way is announced but not
// concluded, so nothing is recorded or autosaved again. When the next frame has no valid snapshot,
// a rewind is asked for.
void play_snapshot_frame() {
    snapshot_restore(world.match_frame);
    on_match.snapshot_shown(world.match_frame);
    on_match.fighters_moved();
    ++world.match_frame;
    if (is_multiplayer() && !world.game_over && mp_apply_result()) {
        on_match.result_reached();
    }
    if (!snapshot_is_valid(world.match_frame)) {
        on_match.rewind_due();
    }
}

} // namespace zv
