/*
 * Makes the world a match is played in and puts it at frame 0. start_match builds or keeps the
 * world in prepare_world, hands out teams and attributes, clears what the last match left, and
 * then goes through reset_match, which can also be called alone to rewind the present match.
 * loaded_mod_name ties active_mod_world to the user's last game, so code here that replaces the
 * world by another route has to clear it. Scripts hear of the new match once its state is
 * complete.
 */
#include "game/match/match_setup.h"

#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/bouts/bout_list.h"
#include "game/events.h"
#include "game/fighter/placement.h"
#include "game/fighter/ragdoll.h"
#include "game/files/mod_file.h"
#include "game/match/ghosts.h"
#include "game/match/server_state.h"
#include "game/match/turns.h"
#include "game/physics/blood.h"
#include "game/physics/env_objects.h"
#include "game/physics/forces.h"
#include "game/physics/physics_world.h"
#include "game/recording/keyframes.h"
#include "game/recording/snapshots.h"
#include "game/rules/mod_rules.h"
#include "game/state/ground_impacts.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zv {
namespace {

// The mod of the user's last game, for as long as active_mod_world is still that game's world.
std::optional<path_string> loaded_mod_name;

// Loads a mod file by each fighter's name, so names and world.num_players must be set beforehand.
// Attributes are applied to the finished description, after the files have been merged into it.
mod_world rpg_world() {
    reset_mod_tables();
    for (int slot = 0; slot < world.num_players; ++slot) {
        load_rpg_mod_file(slot, players[slot].name);
    }
    mod_world description = build_mod_world();
    for (int slot = 0; slot < world.num_players; ++slot) {
        apply_rpg_attributes(player_rpg[slot], description.fighters[slot]);
    }
    return description;
}

// Changes the rules it is given. On failure a local or replay match falls back to classic_mod,
// while a network match keeps the name it was sent. The comparison with current_rules works
// because prepare_world has not yet replaced the previous match's rules.
bool load_mod_of(match_kind kind, game_rules& rules) {
    if (load_mod_file(rules.mod)) {
        if (kind == match_kind::local) {
            rules_adopt_mod(rules);
        } else {
            rules_complete_from_mod(rules);
        }
        return true;
    }
    // A room plays the same rules game after game; saying it once is enough.
    if (rules != current_rules) {
        chat_echo(string_printf("Unable to load mod %s", rules.mod.c_str()), msg_type::system);
    }
    if (kind != match_kind::network) {
        rules.mod = classic_mod;
    }
    return false;
}

// The world that the rules name. The mod has its say in the rules too.
mod_world describe_world(match_kind kind, game_rules& rules) {
    // A mod that fails to load falls through to the built-in world below, just as if a built-in
    // one had been named.
    if (!is_builtin_mod(rules.mod) && load_mod_of(kind, rules)) {
        return build_mod_world();
    }
    if (kind == match_kind::local) {
        rules_drop_mod(rules);
    }
    return rules.rpg != 0 ? rpg_world() : mod_world{};
}

// Only the user's own games keep a world, and with it whatever a script has made of it.
void prepare_world(match_kind kind, game_rules rules) {
    // Decided before describe_world can alter the rules. A second local game with the same rules
    // keeps the world untouched; one with the same mod but other rules is rebuilt from
    // active_mod_world, without reading the mod again.
    const bool reusable = kind == match_kind::local && rules.rpg == 0;
    const bool keeps_mod = reusable && loaded_mod_name == rules.mod;
    if (!keeps_mod || rules != current_rules || player_count == 0) {
        // Set before describe_world, because rpg_world loops over this many fighters.
        world.num_players = rules.players;
        const mod_world description = keeps_mod ? active_mod_world : describe_world(kind, rules);
        current_rules = rules;
        create_world(description);
    }
    // Uses the mod name after any fallback. If a mod failed to load, the classic one is
    // remembered, and naming the failed mod again leads to another attempt.
    loaded_mod_name = reusable ? std::optional(rules.mod) : std::nullopt;
    if (kind == match_kind::local) {
        edit_rules = rules;
    }
}

void give_teams_and_attributes() {
    world.teams = current_rules.teams;
    for (player& who : ragdolls()) {
        const int fighter = fighter_of(who);
        who.team = current_rules.team_of[fighter];
        // Without teams, the fighter's number picks the colour, so that opponents do not share the
        // colour of a common team.
        who.color = team_color(world.teams > 1 ? who.team : fighter);
        who.rpg = current_rules.rpg != 0 ? player_rpg[fighter] : rpg_attributes{};
    }
}

// All or nothing: with one bout for two players, both get default names.
void take_names_from_bouts(int count) {
    for (int slot = 0; slot < count; ++slot) {
        set_player_name(slot,
                        game.num_bouts >= count ? bout_list[slot].name.c_str() : default_player_names[slot]);
    }
}

void clear_progress() {
    world.match_frame = 0;
    // Differs from match frame 0, so announce_frame tells the scripts of that frame again after a
    // reset.
    world.announced_frame = -1;
    world.keyframe_cursor = 0;
    world.game_over = false;
    world.result_frame = -1;
    world.next_game_frame = 0;
    world.winners = nobody;
    world.losers = nobody;
    game.turn_sync = batch_state::off;
    if (option_on(opt::benchmark)) {
        world.start_time = static_cast<int>(ticks_ms() / ms_per_second);
    }
}

void take_seat_in_room() {
    const bool seated = find_own_slot();
    game.selected_player = game.own_slot;
    // A seated player begins with an open batch, whose frames stay out of the recording; a
    // spectator begins as sent, so theirs are recorded.
    if (current_rules.turn_sync != 0) {
        game.turn_sync = seated ? batch_state::open : batch_state::sent;
    }
    if (bouts_complete()) {
        for (player& who : fighters()) {
            who.client_id = bout_list[who.slot].id;
        }
        // start_match has just stopped any preview, so this toggle can only switch the ghosts of
        // all on.
        ghost_toggle_all();
    }
}

void forget_last_match(match_kind kind) {
    snapshot_clear();
    server_result = {};
    world.server_word = 0;
    world.result_shown = 0;
    world.turn_keyframe_frame = 0;
    world.turn_frame = 0;
    world.turn_cycle = 0;
    game.selected_player = no_player;
    game.own_slot = no_player;
    if (kind == match_kind::replay) {
        // A replay mode already in force, such as browsing, survives the start of the next replay.
        // Other kinds of match drop the recording and its titles.
        game.replay_mode = is_replaying() ? game.replay_mode : replay_state::playing;
    } else {
        reset_keyframes();
        game.fight_name.clear();
        game.author_name.clear();
    }
}

} // namespace

// The world is destroyed before its state is overwritten, and the mod name goes too, since no
// world is left to keep.
void forget_match() {
    destroy_world();
    world = {};
    game = {};
    loaded_mod_name.reset();
}

void init_simulation() {
    forget_match();
    create_world({});
}

// The order matters. Bout names come before prepare_world, which may load files by name. The
// ghosts are stopped before reset_match, whose ghost_restart then finds no preview to run. The
// seat is taken last, because forget_last_match clears own_slot.
void start_match(match_kind kind, const game_rules& rules) {
    game.game_type = kind == match_kind::network ? play_mode::multi : play_mode::single;
    if (is_multiplayer()) {
        take_names_from_bouts(rules.players);
    }
    prepare_world(kind, rules);
    give_teams_and_attributes();
    forget_last_match(kind);
    ghost_select_row(0);
    ghost_stop();
    reset_match();
    restart_turn_deadline();
    if (is_multiplayer()) {
        take_seat_in_room();
    } else {
        ghost_selection = ghost_view::one;
    }
    on_match.match_started(kind);
    if (game.own_slot != no_player) {
        on_match.own_player_seated();
    }
}

// Leaves the frame counters alone: stop_blown_up_match relies on this to end a match at the frame
// it had reached.
void return_to_start() {
    reset_players();
    reset_env_objects();
    blood_reset();
    place_players_engage();
    apply_world_forces();
}

void reset_match() {
    clear_progress();
    clear_received_bits();
    reset_ground_impacts();
    return_to_start();
    // Comes after return_to_start, so that a running preview copies the fighters as they stand at
    // frame 0.
    ghost_restart();
    // A turn that was running plays on from the start. A match that ran on without one, after its result,
    // would have nothing left to stop it.
    if (is_simulating() && world.turn_frame == 0) {
        world_freeze();
    }
    on_match.match_reset();
}

void init_mod_world() {
    ghost_stop();
    snapshot_clear();
    const bool loaded = load_mod_file("classic.zvm");
    std::array<player_customs, max_players> looks;
    // create_world sets up the players anew, so their looks are put aside here and given back by
    // slot afterwards.
    std::ranges::transform(players, looks.begin(), &player::customs);
    create_world(loaded ? build_mod_world() : mod_world{});
    for (player& who : ragdolls()) {
        who.customs = looks[who.slot];
    }
    apply_world_forces();
    // A script may now reshape this world, so the next local match has to build its own instead of
    // keeping it.
    loaded_mod_name.reset();
}

} // namespace zv
