/*
 * Carries out console commands over the match, its rules and its files. Several of them branch on
 * is_multiplayer: in a room they send the server a request, and outside one they change
 * edit_rules, start free play or draw on the screen directly. The file commands build a path or
 * pass the name on to a loader or writer, and most of them then tell the user how it went.
 */
#include "app/console/game_commands.h"

#include "app/console/console.h"
#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/flow/replay_browser.h"
#include "base/account.h"
#include "base/checks.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "game/files/mod_file.h"
#include "game/files/replay_file.h"
#include "game/rules/rule_table.h"
#include "game/state/mod_world.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "scene/hud/banner.h"
#include "scene/looks/player_looks.h"

#include <string>

namespace zv {

namespace {

// In a room the rules in force are listed, outside one those that cmd_set edits. The chat is first
// given one row for each rule, so that the whole list can be seen.
void list_rules() {
    chat_set_visible_lines(rule_count);
    const game_rules& rules = is_multiplayer() ? current_rules : edit_rules;
    for (const game_rule& rule : game_rule_table()) {
        const std::string value = rules_format_value(game.game_type, rule.id, rules);
        console_print(string_printf("set %.*s %s", ZV_VIEW_ARGS(rule.name), value.c_str()));
    }
}

// The request travels as a line of text on the current tab; cmd_load_mod uses it too, so loading
// "judo" in a room sends "set mod judo".
void ask_server_to_set(std::string_view name, std::string_view value) {
    net_send_to_tab(chat_get_current(),
                    string_printf("set %.*s %.*s", ZV_VIEW_ARGS(name), ZV_VIEW_ARGS(value)));
}

// The path is appended to either message, so the success text has to end with a blank.
void export_as_mod(bool (*write)(const std::string&), const std::string& path, const char* success) {
    show_system_message((write(path) ? success : "unable to export to ") + path);
}

// One line with a value of each of a fighter's joints.
template <typename Value>
void print_joint_values(const char* title, int slot, Value joint_template::*value) {
    // The member pointer lets one function print fields of different number types, and the cast
    // gives %f the double it needs. Values are rounded to whole numbers, so 12.6 prints as 13. The
    // slot is used as an index unchecked, so the caller has to check it first.
    std::string line = string_printf("%s %i;", title, slot);
    for (const joint_template& joint : active_mod_world.fighters[slot].joints) {
        line += string_printf(" %0.0f", static_cast<double>(joint.*value));
    }
    console_print(line);
}

} // namespace

void cmd_set(std::string_view text) {
    text_reader reader(text);
    const std::optional<std::string_view> name = reader.next_word();
    // Has to follow next_word, since it takes what the reader has left; a value may therefore
    // contain blanks.
    const std::string_view value = reader.rest_of_line();
    if (!name) {
        list_rules();
    } else if (!is_multiplayer()) {
        if (!value.empty()) {
            rules_set_both(*name, value, edit_rules);
        }
        // Printed after the change as well, so the user sees the value that the rule now has.
        console_print(rules_get_text(*name, play_mode::single, edit_rules));
    } else if (!value.empty()) {
        ask_server_to_set(*name, value);
    }
}

void cmd_reset() {
    if (is_multiplayer()) {
        net_send_reset();
    } else {
        start_free_play();
    }
}

void cmd_load_mod(std::string_view name) {
    if (is_multiplayer()) {
        ask_server_to_set("mod", name);
    } else {
        // The mod is a field of the edited rules, and it is set before the new game starts.
        edit_rules.mod = name;
        start_free_play();
    }
}

void cmd_load_replay(std::string_view name) {
    load_replay_file(name);
}

void cmd_save_replay(std::string_view name) {
    // The names go into the game state before the file is written, as write_replay_file is given
    // only a path and the choice of names. In a room the author name stays as it was.
    game.fight_name = name;
    if (!is_multiplayer()) {
        game.author_name = account_name;
    }
    const std::string path = string_printf("replay/%.*s.rpl", ZV_VIEW_ARGS(name));
    // Only a running bout in a room takes its names from the bout list; a replay watched while in
    // a room takes them from the players, as single play does.
    const bool live_in_a_room = is_multiplayer() && !is_replaying();
    const bool saved =
        write_replay_file(path, live_in_a_room ? replay_names::bout_list : replay_names::players);
    show_system_message(saved ? "saved " + path : "unable to save replay");
}

void cmd_load_script(std::string_view name) {
    if (!load_game_script(name)) {
        show_system_message("Error loading script: " + std::string(name));
    }
}

void cmd_remove_hooks(std::string_view name) {
    on_script.remove_hooks(name);
}

void cmd_export_world(std::string_view path) {
    export_as_mod(write_world_file, std::string(path), "World information exported to ");
}

void cmd_export_rules(std::string_view path) {
    export_as_mod(write_rules_file, std::string(path), "Game rules exported to ");
}

void cmd_zoom_player(std::string_view number) {
    select_player_quiet(int_or_zero(number));
}

void cmd_load_player(std::string_view text) {
    // If no slot can be read, the command does nothing, and neither does it for a slot outside the
    // players of the current world.
    int slot = no_player;
    std::string_view name;
    if (text_reader(text).scan_all(slot, name) && is_index(slot, world.num_players)) {
        load_player_slot(slot, name);
    }
}

void cmd_print_rpg(std::string_view number) {
    const int slot = int_or_zero(number);
    // The limit is max_fighters and not the number of players, unlike in cmd_load_player, so a
    // slot that nobody uses in this match can be printed too.
    if (!is_index(slot, max_fighters)) {
        console_print("Player ID out of bounds");
        return;
    }
    print_joint_values("RPG Strength", slot, &joint_template::strength);
    print_joint_values("RPG Speed", slot, &joint_template::velocity);
    print_joint_values("RPG Dismember Threshold", slot, &joint_template::dm_threshold);
}

void cmd_centerprint(std::string_view text) {
    if (is_multiplayer()) {
        net_send_centerprint(text);
    } else {
        hud_show_banner({text});
    }
}

} // namespace zv
