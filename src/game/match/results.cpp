/*
 * Decides when a match is over and records the outcome in world. check_match_end judges by the
 * fighters' own state, a disqualification before the points, while mp_apply_result follows
 * server_result and waits for the frames named there. Both end in set_match_result, which raises
 * world.game_over and stops the turn clock.
 */
#include "game/match/results.h"

#include "base/checks.h"
#include "game/fighter/damage.h"
#include "game/fighter/joint_control.h"
#include "game/match/server_state.h"
#include "game/state/server_result.h"

#include <algorithm>

namespace zv {
namespace {

bool disqualifications_count() {
    return current_rules.has_flag(rule_flag_disqualification) || current_rules.dojosize != 0;
}

// A slot list holds a fighter's slot number at that fighter's own index and no_player elsewhere.
// The mark left here in world.losers also tells apply_server_disqualifications that the fighter is
// already out.
void put_out(const player& who) {
    player_motors_off(who);
    world.losers[who.slot] = who.slot;
    if (game.selected_player == who.slot) {
        game.selected_player = no_player;
    }
}

bool end_by_disqualification() {
    if (!disqualifications_count() || std::ranges::none_of(fighters(), &player::disqualified)) {
        return false;
    }
    player_slots winners = nobody;
    for (const player& who : fighters()) {
        if (who.disqualified) {
            put_out(who);
        } else {
            winners[who.slot] = who.slot;
        }
    }
    // put_out has gathered the losers in world.losers by now. If every fighter is disqualified,
    // winners is still nobody.
    set_match_result(match_result_code::disqualification, winners, world.losers);
    return true;
}

player_slots only(int fighter) {
    player_slots slots = nobody;
    slots[fighter] = fighter;
    return slots;
}

// Scores count in whole points.
void end_on_points() {
    const int first = saturate_to_int(fighters().front().score);
    const int second = saturate_to_int(fighters().back().score);
    // Scores of 10.2 and 10.4 are therefore a draw.
    if (first == second) {
        set_match_result(match_result_code::draw, nobody, nobody);
    } else {
        const int winner = first > second ? 0 : 1;
        set_match_result(match_result_code::win, only(winner), only(1 - winner));
    }
}

void apply_server_disqualifications() {
    for (player& who : fighters()) {
        const fighter_result& verdict = server_result.fighters[who.slot];
        if (verdict.dq_value != 0 && verdict.dq_frame <= world.match_frame &&
            world.losers[who.slot] == no_player) {
            disqualify(who, verdict.dq_pos);
            put_out(who);
        }
    }
}

} // namespace

void set_match_result(match_result_code code, player_slots winners, player_slots losers) {
    world.result_code = code;
    world.winners = winners;
    world.losers = losers;
    world.game_over = true;
    world.result_frame = world.match_frame;
    world.turn_frame = 0;
    for (player& who : fighters()) {
        who.dq_start_frame = 0;
        who.dq_last_frame = 0;
        who.dq_frames = 0;
        // Only live matches outside multiplayer are tallied; a replay would count the same win
        // again.
        if (winners[who.slot] != no_player && !is_replaying() && !is_multiplayer()) {
            ++world.wins[who.slot];
        }
    }
}

bool check_match_end() {
    // With matchframes at 500, frame 499 still goes on and frame 500 is scored.
    if (!end_by_disqualification() && world.match_frame >= current_rules.matchframes) {
        end_on_points();
    }
    return world.game_over;
}

bool mp_apply_result() {
    if (disqualifications_count()) {
        apply_server_disqualifications();
    }
    // The playback of a match ends on the same result again.
    const bool applies = is_replaying() ? server_result.decided : server_result_waits();
    if (!applies || world.match_frame < server_result.frame) {
        return false;
    }
    if (!is_replaying()) {
        // The state has to be taken over before its bits are cleared, or it would count as
        // incomplete. Dropping pending then makes server_result_waits false, so the result is
        // applied once.
        apply_received_state();
        clear_received_bits();
        server_result.pending = false;
    }
    // Needed even after apply_received_state, which leaves the totals alone when a state is
    // incomplete, and is not called at all in a replay.
    apply_server_totals();
    world.server_word = server_result.extra;
    set_match_result(server_result.code, server_result.winners, server_result.losers);
    return true;
}

bool server_result_waits() {
    return server_result.decided && server_result.pending && !world.game_over && !is_replaying();
}

} // namespace zv
