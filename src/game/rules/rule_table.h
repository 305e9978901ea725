#pragma once

#include "game/rules/game_rules.h"

#include <bitset>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// The rules that can be named, in the order of game_rule_table.
enum class rule_id {
    mod,
    matchframes,
    turnframes,
    flags,
    dismemberment,
    fracture,
    disqualification,
    dqtimeout,
    dqflag,
    dismemberthreshold,
    fracturethreshold,
    dojotype,
    dojosize,
    engagedistance,
    engageheight,
    engagerotation,
    engagespace,
    engageplayerpos,
    engageplayerrot,
    damage,
    gravity,
    sumo,
    rpg,
    defaults,
    desc,
    motd,
    balance,
    maxclients,
    minbelt,
    maxbelt,
    queuejump,
    reactiontime,
};
inline constexpr int rule_count = 32;

// A rule's place in game_rule_table and in rule_marks.
constexpr std::size_t row_of(rule_id id) {
    return static_cast<std::size_t>(id);
}

// One flag for each rule.
using rule_marks = std::bitset<rule_count>;

// How a rule's value is shown.
enum class rule_type { text, on_off, number };

// One row of game_rule_table.
struct game_rule {
    rule_id id;
    std::string_view name;
    std::string_view abbreviation;
    rule_type type;
    // Stores a typed value; null for a rule that only a server knows.
    void (*set)(std::string_view value, game_rules& rules) = nullptr;
    // The value as text, with so many decimals to a fraction; null for a rule that holds none.
    std::string (*format)(const game_rules& rules, int decimals) = nullptr;
    // Copies the value between records; null for a rule that holds none.
    void (*copy)(const game_rules& from, game_rules& to) = nullptr;
};

// Every rule, by rule_id.
std::span<const game_rule, rule_count> game_rule_table();

// The row with this name, else the first with this abbreviation, else null.
const game_rule* find_game_rule(std::string_view name);

// Sets a rule by name or abbreviation; false when the game has no such rule.
bool rules_set(std::string_view name, std::string_view value, game_rules& rules);

// rules_set on the record and on pending_rules.
bool rules_set_both(std::string_view name, std::string_view value, game_rules& rules);

// The value text of a rule; "none" for one that holds no value.
std::string rules_format_value(play_mode mode, rule_id id, const game_rules& rules);

// rules_format_value by name or abbreviation; "none" when there is no such rule.
std::string rules_get_text(std::string_view name, play_mode mode, const game_rules& rules);

// The value text that rules_set reads back without loss; the row must hold a value.
std::string rules_exact_text(const game_rule& rule, const game_rules& rules);

} // namespace zv
