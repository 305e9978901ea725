#pragma once

#include <string_view>

// The console commands over the match, its rules and its files. Windows and scripts call them too.

namespace zv {

// "name value" changes a rule, or asks the server to; "name" shows it; nothing lists them all.
void cmd_set(std::string_view text);

// Starts a new game, or asks the server to.
void cmd_reset();

// Each takes the name of a file in its own folder.
void cmd_load_mod(std::string_view name);
void cmd_load_replay(std::string_view name);
void cmd_save_replay(std::string_view name);
void cmd_load_script(std::string_view name);

// Asks the scripts to remove the hooks of that name.
void cmd_remove_hooks(std::string_view name);

// Write the loaded world, or the rules, as a mod file.
void cmd_export_world(std::string_view path);
void cmd_export_rules(std::string_view path);

// Selects a player without a sound.
void cmd_zoom_player(std::string_view number);

// "slot name": dresses a fighter from that name's folder.
void cmd_load_player(std::string_view text);

// Lists the strengths, speeds and thresholds of a player's joints.
void cmd_print_rpg(std::string_view number);

// Shows a banner, for the whole room when in one.
void cmd_centerprint(std::string_view text);

} // namespace zv
