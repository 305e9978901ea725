// What a fighter wears.
#pragma once

#include "base/fixed_string.h"
#include "game/state/anatomy.h"

#include <array>

namespace zv {

inline constexpr int limb_count = 4; // left arm, right arm, left leg, right leg
inline constexpr int flames_per_player = 5;
inline constexpr int flame_param_count = 52;

// One flame: its slider values, and the numbers derived from them for the particle system.
struct flame_settings {
    std::array<int, flame_param_count> values{};
    std::array<float, flame_param_count> derived{};

    bool operator==(const flame_settings&) const = default;
};

// One colour id for each body or joint.
using part_colors = std::array<int, body_count>;

// How a fighter is dressed. Colours are ids of color_table, with 0 for "not set".
struct player_customs {
    bool present = false; // some line was read into the record
    int blood_color = 0;
    part_colors force_colors{};
    part_colors relax_colors{};
    part_colors replay_colors{};
    part_colors body_colors{};
    int impact_color = 0;
    int portrait = 0; // not 0 when the player has one
    int ghost_color = 0;
    int score_color = 0;
    int timer_display_color = 0;
    int emote_color = 0;
    int grip_color = 0;
    int bruise_color = 0;
    std::array<fixed_string<10>, body_count> decal_names{};
    std::array<int, body_count> decal_values{};
    part_colors gradient_colors1{};
    part_colors gradient_colors2{};
    int timer_color = 0;
    std::array<int, 2> split_colors{};
    int win_money = 0;
    fixed_string<33> text;
    fixed_string<33> belt_name;
    std::array<int, 2> spare_values{}; // only kept
    std::array<int, limb_count> trail_colors{};
    // These ask for the default texture in place of the player's own.
    std::array<bool, body_count> default_body_texture{};
    std::array<bool, body_count> default_body_bump{};
    std::array<bool, joint_count> default_joint_texture{};
    std::array<bool, joint_count> default_joint_bump{};
    std::array<bool, limb_count> default_trail_texture{};
    bool default_ground_texture = false;
    bool has_icon = false;
    std::array<flame_settings, flames_per_player> flames{};
    part_colors highlight_colors{}; // a script's pointer at a joint, shown in place of its force colour

    bool operator==(const player_customs&) const = default;
};

// The colour id in which a joint shows its force: a script's highlight, else the player's own.
constexpr int shown_force_color(const player_customs& customs, int joint) {
    const int highlight = customs.highlight_colors[static_cast<std::size_t>(joint)];
    return highlight != 0 ? highlight : customs.force_colors[static_cast<std::size_t>(joint)];
}

} // namespace zv
