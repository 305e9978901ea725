#pragma once

#include "base/fixed_string.h"
#include "base/vector.h"

#include <array>
#include <string_view>

namespace zv {

// The most fighters that a rules record describes.
inline constexpr int max_rule_players = 2;
// The longest list of turn lengths.
inline constexpr int max_turn_lengths = 32;
// Where mods are kept.
inline constexpr std::string_view mod_folder = "data/mod";
// The mod name that stands for the built-in world.
inline constexpr std::string_view classic_mod = "classic";

// Bits of game_rules::flags.
inline constexpr int rule_flag_disqualification = 1;
inline constexpr int rule_flag_dismemberment = 2;
inline constexpr int rule_flag_no_grip = 4;
inline constexpr int rule_flag_fracture = 8;

// Bit of game_rules::dqflag: any touch outside the dojo disqualifies at once.
inline constexpr int dq_flag_outside_dojo = 1;

// Values of game_rules::damage: which contacts hurt.
inline constexpr int damage_from_opponents = 0;
inline constexpr int damage_from_all = 1;
inline constexpr int damage_from_self = 2;

// Values of game_rules::dojotype.
inline constexpr int dojo_square = 0;
inline constexpr int dojo_round = 1;

// All that governs one match. A new record holds the single-player defaults.
struct game_rules {
    int matchframes = 500;
    std::array<int, max_turn_lengths> turnframes{10}; // each at least 1
    int turnframes_count = 1;                         // at least 1
    fixed_string<256> turnframes_text{"10"};          // the list as it was typed
    int turn_sync = 0;
    int grace_frames = 0;
    int early_turn_length = 0;
    int reactiontime = 0; // seconds
    int engagedistance = 100;
    int engageheight = 0;
    int engagerotation = 0;
    int engagespace = 0;
    std::array<vec3, max_rule_players> engage_pos{};
    std::array<std::array<int, 3>, max_rule_players> engage_rot{}; // degrees
    bool custom_engage = false;
    int damage = damage_from_opponents;
    int flags = rule_flag_dismemberment;
    int sumo = 0;
    fixed_string<256> mod{classic_mod};
    int mod_word = 0; // only carried
    int dojotype = dojo_square;
    int dojosize = 0;
    int spare_word = 0;           // only carried
    int dismemberthreshold = 100; // percent
    int fracturethreshold = 0;    // percent
    int players = max_rule_players;
    int winners = 1;
    int teams = 0;
    std::array<int, 3> team_of{};
    int dqtimeout = 0; // frames
    vec3 gravity{0.0f, 0.0f, -9.82f};
    int dqflag = 0;
    int rpg = 0;

    // Whether one of the rule_flag bits is set.
    bool has_flag(int flag) const { return (flags & flag) != 0; }

    bool operator==(const game_rules&) const = default;
};

// The rules of the match in progress.
inline game_rules current_rules;
// The rules as the mod that was loaded last wants them.
inline game_rules pending_rules;
// The user's rules for the next game.
inline game_rules edit_rules;

// Which set of defaults, or which kind of game, is meant.
enum class play_mode { single, multi };

// Puts back the defaults of the rules that a new game starts from; a reaction time that is set,
// the engage lists, the team list and the rules that only a server sets stay.
void rules_set_defaults(play_mode mode, game_rules& rules);

// Deals the players out to the teams, when there are two or more.
void rules_assign_teams(game_rules& rules);

// Whether the name is one of those that mean the built-in world.
bool is_builtin_mod(std::string_view name);

// A fighter's role-playing attributes, in percent; 0 leaves the fighter as it is.
struct rpg_attributes {
    int speed = 0;
    int dm_threshold = 0;
    int strength = 0;
    int scale_a = 0;
    int scale_b = 0;
    int scale_c = 0;

    bool operator==(const rpg_attributes&) const = default;
};

// The attributes that RPG lines gave, which the next match start applies.
inline std::array<rpg_attributes, max_rule_players> player_rpg;

} // namespace zv
