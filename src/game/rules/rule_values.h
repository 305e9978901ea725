// The text forms of the rules that are more than one integer.
#pragma once

#include "game/rules/game_rules.h"

#include <string>
#include <string_view>

namespace zv {

// Reads turn lengths separated by commas. One below 1, or an empty list, gives the default.
void rules_parse_turnframes(std::string_view text, game_rules& rules);
std::string format_turnframes(const game_rules& rules, int decimals = 0);

// Reads x, y and z for each player, separated by commas; only a whole list turns custom_engage on.
void parse_engage_positions(std::string_view text, game_rules& rules);
std::string format_engage_positions(const game_rules& rules, int decimals);

// Reads three angles for each player; a list that is not whole turns custom_engage off.
void parse_engage_rotations(std::string_view text, game_rules& rules);
std::string format_engage_rotations(const game_rules& rules, int decimals);

// Reads three numbers; anything else gives the default.
void parse_gravity(std::string_view text, game_rules& rules);
std::string format_gravity(const game_rules& rules, int decimals);

// Brings a record within what a match can run with, and rounds its fractions to those that a
// replay holds, so that the replay is fought under the very same rules.
void rules_make_playable(game_rules& rules);

} // namespace zv
