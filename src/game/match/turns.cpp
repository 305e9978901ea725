/*
 * Runs the turn clock in world.turn_frame. begin_turn loads it and unfreezes the world,
 * turn_timer_step takes one off per call, and on reaching 0 end_turn starts the preview and
 * reports through on_match. In multiplayer a separate deadline, compared with game.frame_tick,
 * asks for the own turn to be committed.
 */
#include "game/match/turns.h"

#include "game/events.h"
#include "game/match/ghosts.h"
#include "game/match/results.h"
#include "game/match/server_state.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <limits>

namespace zv {
namespace {

// The clock ticks before each frame and stops the match on reaching 0, so it starts one higher.
int countdown_for(int frames) {
    // Ten frames start at 11: ten ticks bring the clock to 1, and the eleventh ends the turn. The
    // upper limit leaves room for the + 1, which could otherwise overflow.
    return std::clamp(frames, 0, std::numeric_limits<int>::max() - 1) + 1;
}

void begin_turn_when_all_are_ready() {
    world.first_turn_frame = is_multiplayer() && on_match.server_connected() && all_players_ready();
    if (world.first_turn_frame) {
        // Flags left set could satisfy all_players_ready on the next step and begin the turn
        // afresh.
        for (player& who : fighters()) {
            who.ready = false;
            who.turn_sent = false;
        }
        begin_turn();
    }
}

void preview_in_room() {
    if (ghost_selection == ghost_view::all) {
        ghost_start_all();
    } else if (game.own_slot != no_player) {
        ghost_start_one(game.own_slot);
    } else if (ghost_selection == ghost_view::one) {
        ghost_start_one(game.selected_player);
    } else {
        world_freeze();
    }
}

void end_turn_in_room() {
    // Without a complete state the match stays at its own frame; a negative final_frame counts as
    // 0.
    if (apply_received_state()) {
        world.match_frame = std::max(server_result.final_frame, 0);
    }
    clear_received_bits();
    preview_in_room();
    const bool spectating = game.own_slot == no_player;
    // A player whose batch is still open keeps the deadline that is already running.
    if (spectating || game.turn_sync != batch_state::open) {
        restart_turn_deadline();
    }
    if (!spectating && game.turn_sync == batch_state::sent) {
        world.turn_keyframe_frame = world.match_frame;
        game.turn_sync = batch_state::open;
    }
}

} // namespace

void begin_turn(int frames) {
    if (frames > 0) {
        world.turn_frame = countdown_for(frames);
    } else if (is_multiplayer() && world.match_frame < current_rules.grace_frames) {
        // This path leaves turn_cycle alone, so early turns use up none of the rules' list.
        world.turn_frame = countdown_for(current_rules.early_turn_length);
    } else {
        world.turn_frame = next_turn_length();
    }
    ghost_stop();
    world_unfreeze();
}

int next_turn_length() {
    // With lengths 10, 20 and 30, successive calls give 11, 21, 31 and then 11 again, starting
    // from a turn_cycle of 0.
    return countdown_for(current_rules.turnframes[world.turn_cycle++ % current_rules.turnframes_count]);
}

void turn_timer_step() {
    begin_turn_when_all_are_ready();
    // A decided match runs on to the frame of its result, whatever the length of its last turn.
    if (is_replaying() || world.game_over || (is_multiplayer() && server_result_waits())) {
        return;
    }
    // A clock already at 0 stays there, so end_turn is not repeated while the match waits.
    if (world.turn_frame > 0 && --world.turn_frame == 0) {
        end_turn();
    }
}

void end_turn() {
    if (is_multiplayer()) {
        end_turn_in_room();
    } else if (ghost_selection == ghost_view::all || game.selected_player == no_player) {
        ghost_start_all();
    } else {
        ghost_start_one(game.selected_player);
    }
    on_match.turn_ended();
}

void mp_check_turn_timeout() {
    if (!is_multiplayer() || game.turn_deadline == 0 || !bouts_complete() || is_replaying() ||
        world.game_over) {
        return;
    }
    // The deadline tick itself still counts as in time: 500 has passed only at 501. Setting it to
    // 0 switches this check off until restart_turn_deadline.
    const bool time_is_up = game.turn_deadline < game.frame_tick;
    if (time_is_up) {
        game.turn_deadline = 0;
    }
    if (time_is_up || game.selected_player == no_player) {
        on_match.turn_commit_due();
    }
}

void restart_turn_deadline() {
    game.turn_deadline = tick_after(current_rules.reactiontime);
}

} // namespace zv
