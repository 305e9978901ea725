// Driving the game: hooks, turns, replays, ghosts, lessons and menus.

#include "script/api/api.h"

#include "app/console/console.h"
#include "app/console/game_commands.h"
#include "app/flow/game_flow.h"
#include "app/input/input_state.h"
#include "app/screens/screen_state.h"
#include "base/checks.h"
#include "base/options.h"
#include "game/match/ghosts.h"
#include "game/match/match_setup.h"
#include "game/match/turns.h"
#include "game/state/world_state.h"
#include "net/game_server/senders.h"
#include "script/script_engine.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// Gives scripts control of the match through small handlers that read their arguments from the
// script_call and pass the work on to the turn, replay, ghost, tutorial, console and menu code.
// The table at the end ties each script name to its handler, to what the handler needs and, where
// given, to an argument count and a usage text; game_api hands it out as one group. The handlers
// keep no state of their own but share the game and world records, so a player chosen through
// select_player is the one that set_ghost later follows.
void set_event_hook(script_call& call) {
    // A name's position in hook_names is cast straight to the hook enum, so the two must keep the
    // same order. An unknown name sets no hook and raises no error.
    const auto name = std::ranges::find(hook_names, call.text(1));
    if (name != hook_names.end()) {
        // The 2 is the argument position of the callback, after the hook name at 1.
        call.engine().setHook(static_cast<hook>(name - hook_names.begin()), call.state(), 2);
    }
}

void run_frames(script_call& call) {
    const int frames = call.integer(1);
    // Only negative counts are an error. Zero passes this check and then starts no turn, so a
    // script may pass a computed count that comes out as 0.
    if (frames < 0) {
        call.fail("frames out of range");
    }
    if (frames > 0) {
        begin_turn(frames);
    }
}

void run_cmd(script_call& call) {
    if (!call.isText(1)) {
        call.failWithUsage();
    }
    console_exec(call.text(1));
}

void is_game_frozen(script_call& call) {
    // Scripts get the number 1 or 0, the reverse of is_simulating.
    call.give(is_simulating() ? 0 : 1);
}

void step_game(script_call&) {
    hit_button_step(0);
}

void step_to_end(script_call&) {
    toggle_pause(0);
}

void rewind_replay(script_call&) {
    // In multiplayer the request is dropped without an error, so the script isn't told that
    // nothing was rewound.
    if (!is_multiplayer()) {
        rewind_game();
    }
}

void set_default_rules(script_call&) {
    // The defaults go into edit_rules, while get_game_rules reports from current_rules.
    rules_set_defaults(play_mode::single, edit_rules);
}

void set_ghost(script_call& call) {
    // A number that matches none of the three cases leaves the ghosts as they are.
    switch (static_cast<ghost_view>(call.integerOrZero(1))) {
    case ghost_view::none:
        ghost_stop();
        break;
    case ghost_view::one:
        // Takes the selection as it stands at this moment, so a script that wants a certain
        // fighter's ghost calls select_player first.
        ghost_start_one(game.selected_player);
        break;
    case ghost_view::all:
        ghost_start_all();
        break;
    }
}

void get_ghost(script_call& call) {
    call.give(static_cast<int>(world.ghost_mode));
}

// Without a limit, a finished match waits for the script instead of announcing and replaying itself.
void set_gameover_timelimit(script_call& call) {
    const int limit = call.integerOrZero(1);
    // Only the one value result_left_to_script is kept in result_shown; any other limit resets it
    // to 0, which undoes an earlier request to leave the result to the script.
    world.result_shown = limit == result_left_to_script ? limit : 0;
    // A negative limit becomes a deadline of 0, while 500 stays 500.
    world.gameover_deadline = std::max(limit, 0);
}

void run_tutorial(script_call& call) {
    constexpr std::array lessons{run_tutorial6, run_tutorial7, run_tutorial8, run_fight_tutorial};
    const int number = call.integerOrZero(1);
    // Lessons count from 1 for scripts: 1 runs run_tutorial6 and 4 runs run_fight_tutorial, while
    // 0 and 5 do nothing. Testing number > 0 first also keeps the subtraction from overflowing on
    // the lowest integer.
    if (number > 0 && is_index_of(number - 1, lessons)) {
        lessons[number - 1]();
    }
}

void build_classic_world(script_call&) {
    // During a replay the world is left as it is.
    if (!is_replaying()) {
        init_mod_world();
    }
}

void export_mod(script_call& call) {
    cmd_export_world(call.text(1));
}

void select_player(script_call& call) {
    const int player = call.integer(1);
    // no_player is a valid argument that clears the selection, and the joint goes with it so that
    // no joint stays selected without a player. Any other number outside the current players is
    // ignored.
    if (player == no_player) {
        game.selected_player = no_player;
        game.selected_joint = no_joint;
    } else if (is_index(player, world.num_players)) {
        set_selected_player(player);
    }
}

void disable_player_select(script_call& call) {
    player_pick_disabled = call.integerOrZero(1);
}

void open_menu(script_call& call) {
    using enum screen_state;
    // These numbers are what scripts pass, kept apart from the enum's own values so that
    // screen_state can be reordered without breaking scripts. There is no entry for 11, so it
    // opens nothing, just like 0 or 15.
    constexpr std::pair<int, screen_state> menus[] = {
        {1, screen_state::game},
        {2, multiplayer},
        {3, setup},
        {4, quit},
        {5, screen_state::game_rules},
        {6, replays},
        {7, mods},
        {8, scripts},
        {9, shaders},
        {10, save_replay},
        {12, shop},
        {13, script_menu},
        {14, about},
    };
    const auto menu = std::ranges::find(menus, call.integer(1), &std::pair<int, screen_state>::first);
    if (menu != std::end(menus)) {
        enter_screen_state(menu->second);
    }
}

void get_beginner(script_call& call) {
    call.give(option_value(opt::beginner));
}

void get_errno(script_call& call) {
    // Only ever 1 or 0: whether the engine's last load failed, not a system error code.
    call.give(call.engine().lastLoadFailed() ? 1 : 0);
}

// calls<f> lets a plain function stand in a row without a handler of its own, and does_nothing
// keeps a name callable that has no effect.
constexpr api_function functions[] = {
    {"set_event_hook", set_event_hook, needs::nothing, exactly(2),
     "Usage: set_event_hook(string hook_name, function callback)\n"},
    {"run_frames", run_frames, needs::world, at_least(1), "Usage: run_frames(integer frames)"},
    {"run_cmd", run_cmd, needs::world, at_least(1), "Usage: run_cmd(string command)\n"},
    {"start_new_game", calls<start_free_play>, needs::world},
    {"freeze_game", calls<world_freeze>, needs::world},
    {"unfreeze_game", calls<world_unfreeze>, needs::world},
    {"is_game_frozen", is_game_frozen},
    {"step_game", step_game, needs::world},
    {"step_to_end", step_to_end, needs::world},
    {"edit_game", calls<enter_edit_mode>, needs::world},
    {"rewind_replay", rewind_replay, needs::world},
    {"set_default_rules", set_default_rules},
    {"set_ghost", set_ghost, needs::world, at_least(1), "Usage: set_ghost(number ghost_mode[0|1|2])\n"},
    {"get_ghost", get_ghost},
    {"set_gameover_timelimit", set_gameover_timelimit, needs::world, at_least(1),
     "Usage: set_gameover_timelimit(number gameover_timelimit)\n"},
    {"end_tutorial", calls<rewind_and_block_space>, needs::world},
    {"run_tutorial", run_tutorial, needs::window, at_least(1), "Usage: run_tutorial(integer index)\n"},
    {"init_mod_world", build_classic_world, needs::world},
    {"export_mod", export_mod, needs::world, at_least(1), "Usage: export_mod(string name)\n"},
    {"reset_server", calls<net_send_reset>, needs::world},
    {"select_player", select_player, needs::world, at_least(1), "Usage: select_player(integer player)\n"},
    {"disable_player_select", disable_player_select, needs::nothing, exactly(1),
     "Usage: disable_player_pick(number whichplayer)\n"},
    {"open_menu", open_menu, needs::window, at_least(1), "Usage: open_menu(int menu)"},
    {"open_upmenu", does_nothing},
    {"get_beginner", get_beginner},
    {"get_errno", get_errno},
};

} // namespace

api_group game_api() {
    return functions;
}

} // namespace zv
