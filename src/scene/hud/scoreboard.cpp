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
    if (!is_multiplayer() || !bouts_complete() || is_simulating() || is_replaying() ||
        current_rules.reactiontime <= 0) {
        return 0;
    }
    const float seconds = (static_cast<float>(game.turn_deadline - game.frame_tick)) / 1000;
    return std::min(seconds / static_cast<float>(current_rules.reactiontime), 1.0F);
}

// Each fighter has its own half of the ring, until it is ready.
void draw_turn_clock(float time_left) {
    constexpr float centre_y = 42;
    for (const player& fighter : fighters()) {
        if (fighter.ready) {
            continue;
        }
        const bool first = fighter.slot == 0;
        set_color_id_or(fighter.customs.timer_color, first ? color_dark_red : color_dark_blue,
                        1 - 0.9F * time_left);
        draw_partial_disk_2d(
            static_cast<float>(window_width() / 2), centre_y,
            {.radii = {20, 40}, .loops = 2, .start = first ? 180.0F : 0, .sweep = -180 * time_left});
    }
}

void draw_frames_left() {
    const game_rules& rules = current_rules;
    set_color_id_or(players[0].customs.timer_display_color, color_orange);
    if (rules.matchframes <= world.match_frame || world.game_over) {
        text_draw_centered(font_big, 0, "0");
        return;
    }
    text_draw_monospaced(font_big, 0, tmp_sprintf("%i", rules.matchframes - world.match_frame));
    if (rules.turnframes_count > 1 && !is_replaying()) {
        const int turn_length = rules.turnframes[world.turn_cycle % rules.turnframes_count];
        text_draw_centered(font_small, name_y, tmp_sprintf("%i", turn_length));
    }
}

void draw_name(int fighter, float margin, std::string_view name) {
    set_color_id(hud_color(fighter));
    if (hud_side(fighter) == text_side::right) {
        text_draw_utf8_right(font_medium, margin, name_y, name);
    } else {
        text_draw_utf8(font_medium, margin, name_y, name);
    }
}

void draw_bout_entry(int fighter) {
    constexpr float belt_y = 80;
    constexpr float title_y = 100;
    const bout_entry& entry = bout_list[fighter];
    const bool first = fighter == 0;
    const float margin = first ? name_margin : 6;
    const float detail_margin = first ? name_margin : 11;
    if (entry.id != 0) {
        draw_name(fighter, margin, entry.name);
        text_draw_aligned(font_small, hud_side(fighter), detail_margin, belt_y, belt_line(fighter));
        text_draw_aligned(font_small, hud_side(fighter), detail_margin, title_y, rank_stars(entry.title));
    } else if (!first) {
        draw_name(fighter, margin, "Waiting..");
    }
}

} // namespace

int hud_color(int fighter) {
    return color_or(players[fighter].customs.score_color, players[fighter].color);
}

void hud_draw_score() {
    constexpr float margin = 10;
    for (int fighter = 0; fighter < max_fighters; ++fighter) {
        set_color_id(hud_color(fighter));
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
    for (const player& fighter : fighters()) {
        if (is_multiplayer() && server_result.frame == 0) {
            draw_bout_entry(fighter.slot);
        } else {
            draw_name(fighter.slot, name_margin, fighter.name);
        }
    }
}

} // namespace zv
