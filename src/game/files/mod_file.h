#pragma once

#include <string>
#include <string_view>

namespace zv {

struct mod_world;

// Reads data/mod/<name> over the default world, and its rules into pending_rules; false, with a
// message, when it cannot be opened.
bool load_mod_file(std::string_view name);

// Reads custom/<name>/rpg.zvm into one player's tables, over what is loaded; false when there is
// none.
bool load_rpg_mod_file(int player, std::string_view name);

// Puts the parser's bodies, joints and objects back to those of the built-in world.
void reset_mod_tables();

// Reads one line of a mod; a bad one is reported and skipped.
void parse_mod_cmd(std::string_view line);

// The world that the lines read since the last reset describe.
const mod_world& build_mod_world();

// Writes the world in force as a mod; false, with a message, on failure.
bool write_world_file(const std::string& path);

// Writes the rules in force as a mod; false, with a message, on failure.
bool write_rules_file(const std::string& path);

} // namespace zv
