// The text forms of the rules that are more than one integer.
#pragma once

#include "game/rules/game_rules.h"

#include <string>
#include <string_view>

namespace zv {

// Keeps the text and reads turn lengths separated by commas from it. One below 1, or an empty
// list, gives the default.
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

// An engage distance of 0 stands for the default and a negative engage space for none: stores
// what they stand for, so that what is shown is what the fighters are placed by.
void rules_settle_engage(game_rules& rules);

// Brings a record within what a match can run with, and rounds its fractions to those that a
// replay holds, so that the replay is fought under the very same rules.
void rules_make_playable(game_rules& rules);

} // namespace zv
