#pragma once

#include "game/rules/game_rules.h"
#include "game/rules/rule_table.h"

namespace zv {

// The rules that the mod loaded last has set in pending_rules.
inline rule_marks pending_rule_marks;

// The rules that the NEWGAME line being handled gave: no mod may change these.
inline rule_marks rule_locks;

// Works the mod that was just loaded into the user's rules: what an earlier mod set is dropped and
// what this one sets is taken. Loading the same mod again leaves the user's later changes alone.
void rules_adopt_mod(game_rules& rules);

// Rules from an earlier run hold the user's changes to their mod: if that mod is the next to be adopted,
// it leaves the marked ones as they are.
void rules_keep_from_mod(std::string_view mod, const rule_marks& marks);

// Takes back what the last adopted mod set, unless the user has changed it since.
void rules_drop_mod(game_rules& rules);

// The rules as the program starts: the defaults everywhere, and no mod adopted or remembered.
void rules_start_fresh();

// Completes the rules of a server or a replay from the mod that was just loaded, where the NEWGAME
// line was too short to give them (see rule_locks).
void rules_complete_from_mod(game_rules& rules);

} // namespace zv
