/*
 * Turns a rules record into NEWGAME, ENGAGE, TEAMS and RPG lines and reads them back. One visitor
 * lists the NEWGAME fields in order, and the writer, the parser and the routine that tells which
 * rules a short line gave all run over it, so they agree on the order. The turn list and the mod's
 * name pass through temporary words, because a field must not contain blanks. Parsed values end up
 * in the record that the caller passes, except for RPG attributes, which go to the shared
 * player_rpg.
 */
#include "game/rules/rule_lines.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/rules/rule_values.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace zv {
namespace {

// A mod's name travels as one word, so its blanks are written like this.
constexpr std::string_view encoded_blank = "%20";

// The longest turn list that the NEWGAME line carries; the rest of a longer word is dropped. A mod's
// name is cut to the same length once its blanks are back.
constexpr std::size_t max_turn_list_word = 255;

// The two fields of the NEWGAME line that are not stored as they are written.
struct newgame_words {
    std::string turn_list;
    std::string mod;
};

using rule_list = std::initializer_list<rule_id>;

// Calls visit(field, the rules that it gives) for each field of the NEWGAME line, in order.
template <typename Rules, typename Visit>
void visit_newgame_fields(Rules& rules, newgame_words& words, Visit visit) {
    using enum rule_id;
    // A field for which no named rule stands, such as grace_frames, leaves the list empty. Taking
    // the value as auto& lets the same visitor run over a const record for writing and a mutable
    // one for parsing.
    const auto field = [&](auto& value, rule_list given = {}) { visit(value, given); };
    field(rules.matchframes, {matchframes});
    field(words.turn_list, {turnframes});
    field(rules.reactiontime, {reactiontime});
    field(rules.grace_frames);
    field(rules.early_turn_length);
    field(rules.engagedistance, {engagedistance});
    // One number carries four rules, the whole value and three switches that are bits of it, so
    // they are marked together.
    field(rules.flags, {flags, dismemberment, fracture, disqualification});
    field(rules.damage, {damage});
    field(rules.sumo, {sumo});
    field(words.mod, {mod});
    field(rules.mod_word);
    field(rules.dojosize, {dojosize});
    field(rules.dismemberthreshold, {dismemberthreshold});
    field(rules.fracturethreshold, {fracturethreshold});
    field(rules.engageheight, {engageheight});
    field(rules.team_of[2]);
    field(rules.winners);
    field(rules.turn_sync);
    field(rules.players);
    field(rules.engagerotation, {engagerotation});
    field(rules.teams);
    field(rules.engagespace, {engagespace});
    field(rules.dqtimeout, {dqtimeout});
    field(rules.spare_word);
    field(rules.dojotype, {dojotype});
    field(rules.gravity.x);
    field(rules.gravity.y);
    // Gravity takes three fields and is listed with the last one: a line that stops after x or y
    // does not count as giving it.
    field(rules.gravity.z, {gravity});
    field(rules.dqflag, {dqflag});
    // Whoever writes whole lines also writes ENGAGE lines when they are called for.
    field(rules.rpg, {rpg, engageplayerpos, engageplayerrot});
}

std::string field_text(int value) {
    return std::to_string(value);
}

// Six decimals, so 0.5 travels as 0.500000.
std::string field_text(float value) {
    return string_printf("%f", value);
}

std::string field_text(const std::string& word) {
    return word;
}

// A player count out of range becomes the maximum, not the nearest bound. It is settled first
// because the team check compares with it: with 4 players, 2 or 3 teams stay, while 1 or 4 becomes
// 0.
void limit_players(game_rules& rules) {
    if (rules.players < 1 || rules.players > max_rule_players) {
        rules.players = max_rule_players;
    }
    rules.winners = 1;
    if (rules.teams < 2 || rules.teams >= rules.players) {
        rules.teams = 0;
    }
}

// The member pointer lets one table drive writing, reading and range checking of the attributes.
// The lowest allowed value is 0 for each of them.
struct rpg_field {
    int rpg_attributes::*value;
    int max;
};

// The fields of the RPG line, in order.
constexpr auto rpg_fields = std::to_array<rpg_field>({
    {&rpg_attributes::scale_a, 200},
    {&rpg_attributes::scale_b, 200},
    {&rpg_attributes::scale_c, 200},
    {&rpg_attributes::speed, 300},
    {&rpg_attributes::dm_threshold, 1000},
    {&rpg_attributes::strength, 300},
});

// The turn lengths as they were typed, unless that text cannot travel as one word or no longer
// gives the lengths that the record holds.
std::string turn_list_word(const game_rules& rules) {
    const std::string_view typed = rules.turnframes_text;
    game_rules read_back;
    // Parsing the typed text into a spare record shows what a reader of the line would get. A
    // length that rules_make_playable has clamped makes the two differ, and then the clamped
    // numbers are written. A list typed as "10, 20" has a blank in it, so it is also written from
    // the stored lengths, as "10,20".
    rules_parse_turnframes(typed, read_back);
    const bool one_word = !typed.empty() && typed.find_first_of(" \t\r\n\v\f") == std::string_view::npos;
    const bool same =
        read_back.turnframes == rules.turnframes && read_back.turnframes_count == rules.turnframes_count;
    return one_word && same ? std::string(typed) : format_turnframes(rules);
}

} // namespace

std::string rules_write_newgame(int number, const game_rules& rules) {
    // An empty name is replaced by classic_mod, since an empty word would vanish between two
    // blanks and the later fields would be read one place too early. A name such as "my mod" goes
    // out as "my%20mod".
    newgame_words words{turn_list_word(rules), rules.mod.empty()
                                                   ? std::string(classic_mod)
                                                   : str_replace_all(rules.mod, " ", encoded_blank)};
    std::string line = string_printf("NEWGAME %i;", number);
    visit_newgame_fields(rules, words,
                         [&](const auto& field, rule_list) { line += field_text(field) + ' '; });
    // Each field has put a blank after itself, so the last character is the one to replace.
    line.back() = '\n';
    return line;
}

int rules_parse_newgame(std::string_view text, game_rules& rules) {
    // Members not named here return to their defaults, which is what a short line leaves in the
    // fields it does not reach.
    rules = game_rules{.engage_pos = rules.engage_pos,
                       .engage_rot = rules.engage_rot,
                       .custom_engage = rules.custom_engage,
                       .team_of = rules.team_of};
    // Read after the reset above, so a line that ends before the mod field gives the default name
    // and not an empty one. The turn list starts empty, which rules_parse_turnframes turns into
    // the default lengths.
    newgame_words words{.mod = rules.mod.str()};
    text_reader reader(text);
    int count = 0;
    bool going = true;
    visit_newgame_fields(rules, words, [&](auto& field, rule_list) {
        // After the first field that fails, nothing more is read, so a later word cannot land in
        // the wrong field. The text "500 10 x" gives 2: matchframes and the turn list are read,
        // and reactiontime fails.
        going = going && reader.scan_all(field);
        count += going ? 1 : 0;
    });
    // The minimum matters: resize with the bare limit would pad a shorter word with zero
    // characters.
    words.turn_list.resize(std::min(words.turn_list.size(), max_turn_list_word));
    rules.mod = str_replace_all(words.mod, encoded_blank, " ");
    rules_parse_turnframes(words.turn_list, rules);
    limit_players(rules);
    rules_make_playable(rules);
    return count;
}

// Runs the visitor over dummy values and counts down, so field_count is the number that
// rules_parse_newgame returns. A count of 3 marks matchframes, turnframes and reactiontime; 4
// marks the same three, as grace_frames stands for no rule.
rule_marks newgame_given_rules(int field_count) {
    const game_rules unused_rules;
    newgame_words unused_words;
    rule_marks marks;
    visit_newgame_fields(unused_rules, unused_words, [&](const auto&, rule_list given) {
        if (field_count-- > 0) {
            std::ranges::for_each(given, [&](rule_id id) { marks.set(row_of(id)); });
        }
    });
    return marks;
}

std::string rules_write_engage(int player, const game_rules& rules) {
    const vec3 position = rules.engage_pos[player];
    const auto& [x, y, z] = rules.engage_rot[player];
    return string_printf("ENGAGE %i; %f %f %f %i %i %i\n", player, position.x, position.y, position.z, x, y,
                         z);
}

void rules_parse_engage(int player, std::string_view text, game_rules& rules) {
    text_reader reader(text);
    // Read into a local first, so a rejected line leaves the stored position alone.
    vec3 position;
    if (!is_index(player, max_rule_players) || !reader.scan_all(position) || !is_bounded(position)) {
        print_error("bad ENGAGE line for player %i\n", player);
        return;
    }
    auto& [x, y, z] = rules.engage_rot[player];
    // The result is not checked: a line that has a position but lacks the angles is still
    // accepted.
    reader.scan(x, y, z);
    rules.engage_pos[player] = position;
    rules.custom_engage = true;
}

// Lists the teams of the players in use only; limit_players and set_rules_teams keep that count
// between 1 and max_rule_players.
std::string rules_write_teams(const game_rules& rules) {
    const std::string teams = format_int_list(std::span(rules.team_of).first(rules.players));
    return string_printf("TEAMS %i;%s\n", rules.players, teams.c_str());
}

void set_rules_teams(int player_count, std::string_view text, game_rules& rules) {
    if (player_count < 1 || player_count > max_rule_players) {
        return;
    }
    text_reader reader(text);
    rules.players = player_count;
    // Team 0 counts from the start, and the total then follows the highest team listed: three
    // players in teams 0, 2 and 1 give 3. A player whose team is missing or out of range joins
    // team 0.
    rules.teams = 1;
    for (int& team : std::span(rules.team_of).first(player_count)) {
        const int listed = reader.next_int().value_or(0);
        team = is_index(listed, max_rule_players) ? listed : 0;
        rules.teams = std::max(rules.teams, team + 1);
    }
}

std::string rpg_write_line(int player, const rpg_attributes& attributes) {
    std::array<int, rpg_fields.size()> values{};
    std::ranges::transform(rpg_fields, values.begin(),
                           [&](rpg_field field) { return attributes.*field.value; });
    return string_printf("RPG %i;%s\n", player, format_int_list(values).c_str());
}

rpg_attributes rpg_within_limits(rpg_attributes attributes) {
    for (const rpg_field& field : rpg_fields) {
        // The upper bound of is_index is exclusive, so the + 1 admits the maximum itself: a speed
        // of 300 stays, while 301 and -1 become 0.
        if (!is_index(attributes.*field.value, field.max + 1)) {
            attributes.*field.value = 0;
        }
    }
    return attributes;
}

void rpg_parse_line(int player, std::string_view text) {
    if (!is_index_of(player, player_rpg)) {
        return;
    }
    text_reader reader(text);
    // A short line sets the attributes it has and leaves the others as they were.
    for (const rpg_field& field : rpg_fields) {
        const std::optional<int> value = reader.next_int();
        if (!value) {
            break;
        }
        player_rpg[player].*field.value = *value;
    }
    // Checks the whole set, so attributes that a short line left as they were are held to the
    // limits too.
    player_rpg[player] = rpg_within_limits(player_rpg[player]);
}

} // namespace zv
