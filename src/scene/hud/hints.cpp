/*
 * Derives the player's status lines anew on each call from the game state, the bout list and the
 * network client. hint_text asks in a fixed order, first for a replay, then a finished match,
 * running frames and a network turn, so an earlier state hides the later ones. The network hints
 * and feedback_text share the same readiness test, which depends on the own slot being set.
 */
#include "scene/hud/hints.h"

#include "base/format.h"
#include "game/bouts/belts.h"
#include "game/bouts/bout_list.h"
#include "game/fighter/joint_control.h"
#include "game/state/player.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "scene/hud/display_names.h"

namespace zv {

namespace {

constexpr std::string_view replay_keys = "SPACEBAR - New Game   ;   F - Save Replay";

bool own_player_is_ready() {
    // The slot is tested first because no_player must not be used as an index.
    return game.own_slot != no_player && players[game.own_slot].ready;
}

std::string_view network_replay_hint() {
    if (!bout_list_has_own_player()) {
        return "SPECTATOR";
    }
    if (server_result.pending) {
        return "Waiting for Other Player";
    }
    return own_player_is_ready() ? "Waiting For Other Player" : replay_keys;
}

std::string_view network_turn_hint() {
    if (!own_player_in_queue()) {
        return "SPECTATOR";
    }
    if (!bout_list_has_own_player()) {
        // The player is queued but not in the present bout: position 3 gives "#3 in queue", while
        // 0 gives no line.
        return queue_position > 0 ? tmp_sprintf("Waiting for your turn: #%d in queue", queue_position) : "";
    }
    if (!bouts_complete()) {
        return "Waiting for Opponent";
    }
    return own_player_is_ready() ? "Waiting for Other Player" : "";
}

bool may_plan_network_turn() {
    return bouts_complete() && game.own_slot != no_player && !own_player_is_ready() && !world.game_over;
}

} // namespace

std::string_view hint_text() {
    if (is_replaying()) {
        if (in_network_game()) {
            return network_replay_hint();
        }
        return game.replay_mode == replay_state::browsing ? "Press the SPACEBAR to Play!" : replay_keys;
    }
    // A finished multiplayer match is not caught here and falls through to the checks below.
    if (world.game_over && !is_multiplayer()) {
        return "Press the SPACEBAR for REPLAY";
    }
    if (frames_run()) {
        return "";
    }
    if (in_network_game()) {
        return network_turn_hint();
    }
    return game.selected_player != no_player ? "Hit SPACE when ready with move" : "Click to Select Player";
}

std::string_view feedback_text() {
    const int joint = game.selected_joint;
    // Feedback belongs to planning a move. Local play needs a selected player and joint with the
    // frames at rest; multiplayer also needs complete bouts, a slot, a player who is not yet ready
    // and a match that is not over.
    if (game.selected_player == no_player || joint == no_joint || is_replaying() || frames_run() ||
        (is_multiplayer() && !may_plan_network_turn())) {
        return "";
    }
    const motor_state state = joint_get_state(players[game.selected_player], joint);
    return tmp_sprintf("%s %s", joint_state_display_name(state, joint), joint_display_name(joint));
}

std::string_view fight_info_text() {
    if (!is_replaying()) {
        return "";
    }
    return game.author_name.empty()
               ? game.fight_name.c_str()
               : tmp_sprintf("%s by %s", game.fight_name.c_str(), game.author_name.c_str());
}

std::string_view belt_line(int fighter) {
    const bout_entry& entry = bout_list[fighter];
    const auto& own_belt = players[fighter].customs.belt_name;
    // The fighter's own belt takes both a name and enough qi; otherwise the belt follows from qi
    // alone.
    const bool wears_own_belt = !own_belt.empty() && entry.qi >= belt_min_qi(custom_belt_row);
    const char* belt_name = wears_own_belt ? own_belt.c_str() : belt_for_qi(entry.qi).name;
    // An own belt states the rank whatever it is, while a standard belt with rank 0 reads
    // "Unranked".
    return wears_own_belt || entry.rank >= 1 ? tmp_sprintf("%s Belt, Rank %i", belt_name, entry.rank)
                                             : tmp_sprintf("%s Belt, Unranked", belt_name);
}

} // namespace zv
