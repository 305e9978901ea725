/*
 * Converts turn lengths, engage positions and rotations, and gravity between text and the record.
 * The parsers do not report bad text: they fall back to a default or turn custom_engage off.
 * rules_make_playable then replaces, clamps and rounds what a match could not run with, and both
 * rules_set and rules_parse_newgame finish with it.
 */
#include "game/rules/rule_values.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "game/state/file_precision.h"

#include <algorithm>

namespace zv {
namespace {

const game_rules default_rules;

// Fills three values for each player from a list with commas; true when the list holds just those.
template <typename Triples>
bool parse_player_triples(std::string_view text, int players, Triples& triples) {
    text_reader reader(text);
    for (int player = 0; player < players; ++player) {
        auto& triple = triples[player];
        // A comma is needed before each triple but the first, so two players take exactly
        // "1,2,3,4,5,6". Triples read before a failure stay in the array, and the false result
        // tells the caller not to rely on them.
        if ((player > 0 && !reader.skip(",")) ||
            !reader.scan_all(triple[0], ",", triple[1], ",", triple[2])) {
            return false;
        }
    }
    // Text left over after the last player also makes the list invalid.
    return reader.at_end();
}

template <typename Format>
std::string join_with_commas(int count, Format format) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += index > 0 ? "," : "";
        text += format(index);
    }
    return text;
}

std::string format_vector(vec3 v, char separator, int decimals) {
    return string_printf("%.*f%c%.*f%c%.*f", decimals, v.x, separator, decimals, v.y, separator, decimals,
                         v.z);
}

void hold_in_range(int& value) {
    constexpr int most = static_cast<int>(max_magnitude);
    value = std::clamp(value, -most, most);
}

} // namespace

void rules_parse_turnframes(std::string_view text, game_rules& rules) {
    rules.turnframes_text = text;
    // Resets each place, so lengths from an earlier, longer list do not linger behind the new
    // count; turn_list_word compares the whole array.
    rules.turnframes = default_rules.turnframes;
    int count = 0;
    for (text_reader reader(text); !reader.at_end() && count < max_turn_lengths; reader.skip(",")) {
        // An empty item takes up no place: "10,,20" gives two lengths, 10 and 20. In "0,20" the 0
        // does take one and becomes the default.
        if (const std::string_view item = reader.next_until(","); !item.empty()) {
            const int length = int_or_zero(item);
            rules.turnframes[count++] = length >= 1 ? length : default_rules.turnframes[0];
        }
    }
    // An empty list still counts as one turn, of the default length set above.
    rules.turnframes_count = std::max(count, 1);
}

std::string format_turnframes(const game_rules& rules, int /*decimals*/) {
    return join_with_commas(rules.turnframes_count,
                            [&](int turn) { return std::to_string(rules.turnframes[turn]); });
}

// The list must match rules.players, so the player count has to be set before the positions.
void parse_engage_positions(std::string_view text, game_rules& rules) {
    rules.custom_engage = parse_player_triples(text, rules.players, rules.engage_pos);
}

std::string format_engage_positions(const game_rules& rules, int decimals) {
    // Without custom positions the text is empty, and reading an empty text back turns
    // custom_engage off again.
    return join_with_commas(rules.custom_engage ? rules.players : 0, [&](int player) {
        return format_vector(rules.engage_pos[player], ',', decimals);
    });
}

void parse_engage_rotations(std::string_view text, game_rules& rules) {
    if (!parse_player_triples(text, rules.players, rules.engage_rot)) {
        rules.custom_engage = false;
    }
}

std::string format_engage_rotations(const game_rules& rules, int /*decimals*/) {
    return join_with_commas(rules.players, [&](int player) {
        const auto& [x, y, z] = rules.engage_rot[player];
        return string_printf("%i,%i,%i", x, y, z);
    });
}

void parse_gravity(std::string_view text, game_rules& rules) {
    // A failed scan may already have changed some components, so the vector is replaced as a
    // whole.
    if (!text_reader(text).scan_all(rules.gravity)) {
        rules.gravity = default_rules.gravity;
    }
}

std::string format_gravity(const game_rules& rules, int decimals) {
    return format_vector(rules.gravity, ' ', decimals);
}

void rules_settle_engage(game_rules& rules) {
    if (rules.engagedistance == 0) {
        rules.engagedistance = default_rules.engagedistance;
    }
    rules.engagespace = std::max(rules.engagespace, 0);
}

void rules_make_playable(game_rules& rules) {
    // Runs before the clamping so that the values it fills in are held in range too.
    rules_settle_engage(rules);
    for (int* value : {&rules.reactiontime, &rules.early_turn_length, &rules.engagedistance,
                       &rules.engageheight, &rules.engagerotation}) {
        hold_in_range(*value);
    }
    std::ranges::for_each(rules.turnframes, hold_in_range);
    if (!is_bounded(rules.gravity)) {
        print_error("gravity out of range\n");
        rules.gravity = default_rules.gravity;
    }
    rules.gravity = to_vec3(rule_as_in_file(rules.gravity));
    // Covers every slot, not just those of the players in use. One bad position switches custom
    // placement off for all, since the zero put in its place is not where anyone asked to stand.
    for (vec3& position : rules.engage_pos) {
        if (!is_bounded(position)) {
            print_error("engage position out of range\n");
            position = {};
            rules.custom_engage = false;
        }
        position = to_vec3(rule_as_in_file(position));
    }
}

} // namespace zv
