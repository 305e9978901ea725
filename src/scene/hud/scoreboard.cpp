/*
 * Draws the scores, the names and the clocks from the global match state, which it reads and does
 * not change. Places follow from hud_side() and colours from the fighter's customs, with a default
 * for each. hud_draw_names() takes its names from the room's bout list or from the fighters
 * themselves, depending on whether the server has sent a result.
 */
#include "scene/hud/scoreboard.h"

#include "base/colors.h"
#include "base/format.h"
#include "game/bouts/bout_list.h"
#include "game/state/player.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/fixed/flat_shapes.h"
#include "render/view.h"
#include "scene/hud/display_names.h"
#include "scene/hud/hints.h"
#include "scene/text/fonts.h"

#include <algorithm>

namespace zv {

namespace {

constexpr float name_margin = 8;
constexpr float name_y = 50;

// The share of the reaction time that is left for the turn being planned in a room.
float turn_time_left() {
    // Zero stands for "no clock", and hud_draw_timer() then leaves the ring out. The test on
    // reactiontime also keeps the division below from dividing by zero.
    if (!is_multiplayer() || !bouts_complete() || is_simulating() || is_replaying() ||
        current_rules.reactiontime <= 0) {
        return 0;
    }
    // With 15 seconds left of 20 the share is 0.75. A deadline further off than the reaction time
    // is cut to 1, and one that has passed gives a negative share, which draws nothing.
    const float seconds = fraction(game.turn_deadline - game.frame_tick, ms_per_second);
    return std::min(seconds / static_cast<float>(current_rules.reactiontime), 1.0f);
}

// Each fighter has its own half of the ring, until it is ready.
void draw_turn_clock(float time_left) {
    constexpr float centre_y = 42;
    constexpr ring_radii radii{20, 40};
    constexpr float half_turn = full_turn_degrees / 2;
    constexpr float clearness_at_start = 0.9f;
    const int centre_x = window_width() / 2;
    for (const player& fighter : fighters()) {
        if (fighter.ready) {
            continue;
        }
        // The first fighter's arc starts at 180 degrees and the other's at 0, and both sweep
        // backwards by at most 180, so they cannot overlap. At half time they cover 180 to 90 and
        // 0 to -90.
        const bool first = fighter.slot == 0;
        // The arc grows more solid as it shrinks: alpha is 0.1 with all the time left, 0.55 at
        // half and close to 1 at the end.
        set_color_id_or(fighter.customs.timer_color, first ? color_dark_red : color_dark_blue,
                        1 - clearness_at_start * time_left);
        draw_partial_disk_2d(
            static_cast<float>(centre_x), centre_y,
            {.radii = radii, .loops = 2, .start = first ? half_turn : 0, .sweep = -half_turn * time_left});
    }
}

void draw_frames_left() {
    const game_rules& rules = current_rules;
    set_color_id_or(players[0].customs.timer_display_color, color_orange);
    // Covers a match that ends early as well as one that has used up its frames, so the count
    // never goes below zero.
    if (rules.matchframes <= world.match_frame || world.game_over) {
        text_draw_centered(font_big, 0, "0");
        return;
    }
    text_draw_monospaced(font_big, 0, tmp_sprintf("%i", rules.matchframes - world.match_frame));
    if (rules.turnframes_count > 1 && !is_replaying()) {
        // The turn lengths repeat in a cycle. With lengths 10, 20 and 30, turn_cycle 4 gives index
        // 4 % 3 = 1, a turn of 20 frames. The count is above 1 here, so the remainder is defined.
        const int turn_length = rules.turnframes[world.turn_cycle % rules.turnframes_count];
        text_draw_centered(font_small, name_y, tmp_sprintf("%i", turn_length));
    }
}

// The margin is measured from the fighter's own edge: a name on the right ends there, and one on
// the left starts there.
void draw_name(int fighter, float margin, std::string_view name) {
    set_color_id(hud_color(fighter));
    if (hud_side(fighter) == text_side::right) {
        text_draw_utf8_colored_right(font_medium, margin, name_y, name);
    } else {
        text_draw_utf8_colored(font_medium, margin, name_y, name);
    }
}

// A line of small print under a name.
void draw_detail(int fighter, float y, std::string_view text) {
    constexpr float left_margin = 11;
    if (hud_side(fighter) == text_side::right) {
        text_draw_right(font_small, name_margin, y, text);
    } else {
        text_draw_bold(left_margin, y, text, text_weight::regular);
    }
}

void draw_bout_entry(int fighter) {
    constexpr float challenger_margin = 6;
    constexpr float belt_y = 80;
    constexpr float title_y = 100;
    const bout_entry& entry = bout_list[fighter];
    const bool is_challenger = fighter != 0;
    // An id of 0 marks an empty place in the list. Only the challenger's place then says so; the
    // other stays blank.
    if (entry.id != 0) {
        draw_name(fighter, is_challenger ? challenger_margin : name_margin, entry.name);
        draw_detail(fighter, belt_y, belt_line(fighter));
        draw_detail(fighter, title_y, rank_stars(entry.title));
    } else if (is_challenger) {
        draw_name(fighter, challenger_margin, "Waiting..");
    }
}

} // namespace

int hud_color(int fighter) {
    // The player's own score colour wins over the fighter's general one.
    return color_or(players[fighter].customs.score_color, players[fighter].color);
}

void hud_draw_score() {
    constexpr float margin = 10;
    for (int fighter = 0; fighter < max_fighters; ++fighter) {
        set_color_id(hud_color(fighter));
        // The index 1 - fighter swaps 0 and 1, so this relies on there being exactly two fighters.
        text_draw_aligned(font_big, hud_side(fighter), margin, 0,
                          tmp_sprintf("%.0f", players[1 - fighter].injury));
    }
}

void hud_draw_timer() {
    if (const float time_left = turn_time_left(); time_left > 0) {
        draw_turn_clock(time_left);
    }
    draw_frames_left();
}

// Once a match is decided the room's queue may move on, while its fighters are still on screen.
void hud_draw_names() {
    // The choice is made afresh for each frame: server_result.frame stays 0 while the match is
    // undecided, and until then the list's first two entries belong to the fighters on screen.
    for (const player& fighter : fighters()) {
        if (is_multiplayer() && server_result.frame == 0) {
            draw_bout_entry(fighter.slot);
        } else {
            draw_name(fighter.slot, name_margin, fighter.name);
        }
    }
}

} // namespace zv
