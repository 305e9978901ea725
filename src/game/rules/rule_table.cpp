/*
 * Holds the table of rules that can be named, each row with the functions that store, show and
 * copy its value. A typed setting is looked up by name or abbreviation, handed to the row's
 * setter, and then rules_make_playable brings the whole record back into range. Templates produce
 * the rows for plain numbers and single flag bits, while the other rules use functions from here
 * or from rule_values. Rows stand in rule_id order, so an id serves directly as an index.
 */
#include "game/rules/rule_table.h"

#include "base/files.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/paths.h"
#include "game/rules/rule_values.h"
#include "game/state/file_precision.h"

#include <algorithm>

namespace zv {
namespace {

// Enough for showing a value; rules_exact_text switches to usual_decimals where two would lose
// something.
constexpr int shown_decimals = 2;
constexpr std::string_view no_value = "none";

// Copies each listed member in turn, so a rule that is spread over several, such as turnframes
// with its count and its typed text, moves as a whole and its parts stay in step.
template <auto... Fields>
void copy_fields(const game_rules& from, game_rules& to) {
    ((to.*Fields = from.*Fields), ...);
}

// The unused parameter is there so that the function fits the format pointer of game_rule.
template <int game_rules::*Field>
std::string format_number(const game_rules& rules, int /*decimals*/) {
    return std::to_string(rules.*Field);
}

template <int game_rules::*Field>
void set_number(std::string_view value, game_rules& rules) {
    rules.*Field = int_or_zero(value);
}

template <int game_rules::*Field>
constexpr game_rule number_rule(rule_id id, std::string_view name, std::string_view abbreviation) {
    return {id,
            name,
            abbreviation,
            rule_type::number,
            set_number<Field>,
            format_number<Field>,
            copy_fields<Field>};
}

// Changes the given bit and keeps the others: with flags at 5, switching 4 off gives 1 and
// switching 2 on gives 7.
void set_flag(game_rules& rules, int flag, bool on) {
    rules.flags = on ? rules.flags | flag : rules.flags & ~flag;
}

// These switches live in the same number as the flags rule, so setting flags changes them as well,
// and copying one moves just its own bit. Only the value 1 switches a flag on; 2 switches it off.
// Flag is a template argument because a lambda that captures could not become a plain function
// pointer.
template <int Flag>
constexpr game_rule flag_rule(rule_id id, std::string_view name, std::string_view abbreviation) {
    return {id,
            name,
            abbreviation,
            rule_type::on_off,
            [](std::string_view value, game_rules& rules) { set_flag(rules, Flag, int_or_zero(value) == 1); },
            [](const game_rules& rules, int) { return std::string(rules.has_flag(Flag) ? "1" : "0"); },
            [](const game_rules& from, game_rules& to) { set_flag(to, Flag, from.has_flag(Flag)); }};
}

// Takes classic_mod without looking for a file; any other name needs an existing file inside
// mod_folder. Otherwise the current mod stays, and rules_set still returns true, since its result
// tells only whether the rule can be set.
void set_mod(std::string_view value, game_rules& rules) {
    const std::optional<std::string> path = path_inside(mod_folder, value);
    if (value == classic_mod || (path && file_exists(*path))) {
        rules.mod = value;
    }
}

std::string format_mod(const game_rules& rules, int /*decimals*/) {
    return rules.mod.str();
}

void set_sumo(std::string_view value, game_rules& rules) {
    rules.sumo = int_or_zero(value) == 1 ? 1 : 0;
}

// Only a server or a replay can switch role-playing on.
void set_rpg(std::string_view /*value*/, game_rules& rules) {
    // The typed value is ignored. The NEWGAME parser writes the field directly and does not come
    // through here.
    rules.rpg = 0;
}

// Any word but "multi", an empty one included, chooses the single player defaults.
void set_defaults(std::string_view value, game_rules& rules) {
    rules_set_defaults(value == "multi" ? play_mode::multi : play_mode::single, rules);
}

// The abbreviation "dt" stands in two rows and find_game_rule takes the earlier one, so it means
// dismemberthreshold, and dojotype has to be named in full. The rows from desc to queuejump have
// no functions: they are found by name, but rules_set refuses them and their value shows as
// "none".
constexpr auto rule_rows = std::to_array<game_rule>({
    {rule_id::mod, "mod", "mo", rule_type::text, set_mod, format_mod, copy_fields<&game_rules::mod>},
    number_rule<&game_rules::matchframes>(rule_id::matchframes, "matchframes", "mf"),
    {rule_id::turnframes, "turnframes", "tf", rule_type::number, rules_parse_turnframes, format_turnframes,
     copy_fields<&game_rules::turnframes, &game_rules::turnframes_count, &game_rules::turnframes_text>},
    number_rule<&game_rules::flags>(rule_id::flags, "flags", "fl"),
    flag_rule<rule_flag_dismemberment>(rule_id::dismemberment, "dismemberment", "di"),
    flag_rule<rule_flag_fracture>(rule_id::fracture, "fracture", "fr"),
    flag_rule<rule_flag_disqualification>(rule_id::disqualification, "disqualification", "dq"),
    number_rule<&game_rules::dqtimeout>(rule_id::dqtimeout, "dqtimeout", "dqt"),
    number_rule<&game_rules::dqflag>(rule_id::dqflag, "dqflag", "dqf"),
    number_rule<&game_rules::dismemberthreshold>(rule_id::dismemberthreshold, "dismemberthreshold", "dt"),
    number_rule<&game_rules::fracturethreshold>(rule_id::fracturethreshold, "fracturethreshold", "ft"),
    number_rule<&game_rules::dojotype>(rule_id::dojotype, "dojotype", "dt"),
    number_rule<&game_rules::dojosize>(rule_id::dojosize, "dojosize", "ds"),
    number_rule<&game_rules::engagedistance>(rule_id::engagedistance, "engagedistance", "ed"),
    number_rule<&game_rules::engageheight>(rule_id::engageheight, "engageheight", "eh"),
    number_rule<&game_rules::engagerotation>(rule_id::engagerotation, "engagerotation", "er"),
    number_rule<&game_rules::engagespace>(rule_id::engagespace, "engagespace", "es"),
    {rule_id::engageplayerpos, "engageplayerpos", "pp", rule_type::text, parse_engage_positions,
     format_engage_positions, copy_fields<&game_rules::engage_pos, &game_rules::custom_engage>},
    {rule_id::engageplayerrot, "engageplayerrot", "pr", rule_type::text, parse_engage_rotations,
     format_engage_rotations, copy_fields<&game_rules::engage_rot>},
    number_rule<&game_rules::damage>(rule_id::damage, "damage", "da"),
    {rule_id::gravity, "gravity", "gr", rule_type::text, parse_gravity, format_gravity,
     copy_fields<&game_rules::gravity>},
    {rule_id::sumo, "sumo", "su", rule_type::on_off, set_sumo, format_number<&game_rules::sumo>,
     copy_fields<&game_rules::sumo>},
    {rule_id::rpg, "rpg", "rp", rule_type::number, set_rpg, format_number<&game_rules::rpg>,
     copy_fields<&game_rules::rpg>},
    {rule_id::defaults, "default", "de", rule_type::text, set_defaults},
    {rule_id::desc, "desc", "des", rule_type::text},
    {rule_id::motd, "motd", "mot", rule_type::text},
    {rule_id::balance, "balance", "bal", rule_type::number},
    {rule_id::maxclients, "maxclients", "mc", rule_type::number},
    {rule_id::minbelt, "minbelt", "min", rule_type::number},
    {rule_id::maxbelt, "maxbelt", "max", rule_type::number},
    {rule_id::queuejump, "queuejump", "qj", rule_type::number},
    number_rule<&game_rules::reactiontime>(rule_id::reactiontime, "reactiontime", "re"),
});
// Indexing with row_of relies on this order, so a misplaced row stops the build here. A wrong
// number of rows fails in game_rule_table, whose span has a fixed size.
static_assert(std::ranges::is_sorted(rule_rows, {}, &game_rule::id));

} // namespace

std::span<const game_rule, rule_count> game_rule_table() {
    return rule_rows;
}

const game_rule* find_game_rule(std::string_view name) {
    // Searches the whole name column before any abbreviation, so a full name wins wherever its row
    // stands.
    for (const auto column : {&game_rule::name, &game_rule::abbreviation}) {
        if (const auto row = std::ranges::find(rule_rows, name, column); row != rule_rows.end()) {
            return &*row;
        }
    }
    return nullptr;
}

// An unknown name fails silently, which leaves the message to the caller; a rule without a setter
// prints its own.
bool rules_set(std::string_view name, std::string_view value, game_rules& rules) {
    const game_rule* rule = find_game_rule(name);
    if (rule == nullptr) {
        return false;
    }
    if (rule->set == nullptr) {
        print_error("No such option %.*s\n", ZV_VIEW_ARGS(name));
        return false;
    }
    rule->set(value, rules);
    // Settles the whole record after each change: an engagedistance of 0, for example, is replaced
    // by the default at once.
    rules_make_playable(rules);
    return true;
}

bool rules_set_both(std::string_view name, std::string_view value, game_rules& rules) {
    // pending_rules is touched only after the first call succeeds. Success depends on the name
    // alone, so the two calls do not disagree.
    return rules_set(name, value, rules) && rules_set(name, value, pending_rules);
}

std::string rules_format_value(play_mode mode, rule_id id, const game_rules& rules) {
    if (id == rule_id::defaults) {
        // The record does not store which defaults were chosen, so the answer comes from the mode.
        return mode == play_mode::multi ? "multi" : "single";
    }
    // Only a server's reaction time matters, and the player is not shown it; a rules file keeps it.
    if (id == rule_id::reactiontime) {
        return std::string(no_value);
    }
    const game_rule& rule = rule_rows[row_of(id)];
    return rule.format != nullptr ? rule.format(rules, shown_decimals) : std::string(no_value);
}

std::string rules_get_text(std::string_view name, play_mode mode, const game_rules& rules) {
    const game_rule* rule = find_game_rule(name);
    return rule != nullptr ? rules_format_value(mode, rule->id, rules) : std::string(no_value);
}

std::string rules_exact_text(const game_rule& rule, const game_rules& rules) {
    const std::string shown = rule.format(rules, shown_decimals);
    // Starts as a copy, so a difference afterwards can only come from this rule's text. Gravity 0
    // 0 -9.5 shows as "0.00 0.00 -9.50", reads back equal and is kept; -9.125 would lose its last
    // digit, so it is written with more decimals.
    game_rules read_back = rules;
    rule.set(shown, read_back);
    return read_back == rules ? shown : rule.format(rules, usual_decimals);
}

} // namespace zv
