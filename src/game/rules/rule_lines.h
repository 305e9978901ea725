#pragma once

#include "game/rules/game_rules.h"
#include "game/rules/rule_table.h"

#include <string>
#include <string_view>

namespace zv {

// The NEWGAME line for a record, with its line feed.
std::string rules_write_newgame(int number, const game_rules& rules);

// Reads the text of a NEWGAME line over the defaults, keeping what earlier ENGAGE and TEAMS lines
// put in the record, and returns the number of fields read. Touches nothing else, so any thread
// may call it.
int rules_parse_newgame(std::string_view text, game_rules& rules);

// The rules that the first fields of a NEWGAME line give.
rule_marks newgame_given_rules(int field_count);

// The ENGAGE line of a player.
std::string rules_write_engage(int player, const game_rules& rules);

// Reads the text of a player's ENGAGE line and turns custom_engage on; a bad line is ignored.
void rules_parse_engage(int player, std::string_view text, game_rules& rules);

// The TEAMS line.
std::string rules_write_teams(const game_rules& rules);

// Reads the text of a TEAMS line that lists this many players; a bad line is ignored.
void set_rules_teams(int player_count, std::string_view text, game_rules& rules);

// The RPG line of a player.
std::string rpg_write_line(int player, const rpg_attributes& attributes);

// The attributes with every value that is out of its range made 0.
rpg_attributes rpg_within_limits(rpg_attributes attributes);

// Reads the text of a player's RPG line into player_rpg, up to its first missing value; a value out of
// range becomes 0.
void rpg_parse_line(int player, std::string_view text);

} // namespace zv
