/*
 * Resets a rules record for a new game, deals players to teams and recognises the names of the
 * built-in world. Resetting copies only the listed fields, so whatever is not listed survives, and
 * the multiplayer values go on top afterwards.
 */
#include "game/rules/game_rules.h"

#include "base/text/strings.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int multiplayer_match_frames = 120;
constexpr int multiplayer_reaction_seconds = 20;

template <auto... Fields>
void take_defaults(game_rules& rules) {
    // The defaults come from the member initialisers of game_rules, so a changed initialiser takes
    // effect here too.
    const game_rules defaults;
    ((rules.*Fields = defaults.*Fields), ...);
}

} // namespace

void rules_set_defaults(play_mode mode, game_rules& rules) {
    using r = game_rules;
    take_defaults<&r::mod, &r::mod_word, &r::matchframes, &r::turnframes, &r::turnframes_count,
                  &r::turnframes_text, &r::grace_frames, &r::early_turn_length, &r::engagedistance,
                  &r::engageheight, &r::engagerotation, &r::flags, &r::sumo, &r::damage, &r::dqtimeout,
                  &r::gravity, &r::dojotype, &r::dojosize, &r::dismemberthreshold, &r::fracturethreshold,
                  &r::rpg, &r::teams, &r::winners, &r::players>(rules);
    if (mode == play_mode::multi) {
        rules.matchframes = multiplayer_match_frames;
        // The bit joins the default flags: 2 for dismemberment becomes 3.
        rules.flags |= rule_flag_disqualification;
        // reactiontime is not among the fields reset above, so a user's 15 stays 15 and only 0
        // becomes 20.
        if (rules.reactiontime == 0) {
            rules.reactiontime = multiplayer_reaction_seconds;
        }
    }
}

void rules_assign_teams(game_rules& rules) {
    if (rules.teams < 2) {
        return;
    }
    for (int player = 0; player < rules.players; ++player) {
        // Players take turns: with two teams, player 0 goes to team 0 and player 1 to team 1.
        rules.team_of[player] = player % rules.teams;
    }
}

bool is_builtin_mod(std::string_view name) {
    // An empty name counts as built-in, and case does not matter, so "Classic.ZVM" matches too.
    constexpr std::array<std::string_view, 6> names{"",        "0",           classic_mod,
                                                    "default", "classic.zvm", "default.zvm"};
    return std::ranges::any_of(names,
                               [&](std::string_view known) { return equal_ignoring_case(name, known); });
}

} // namespace zv
