/*
 * Keeps a single banner, with its lines, style and end tick, and draws it until that tick has
 * passed. Showing a banner replaces the previous one, and drawing asks hud_banner_line for each
 * text, so expiry is decided in one place. Nothing erases an expired banner; it merely reads as
 * empty.
 */
#include "scene/hud/banner.h"

#include "base/fixed_string.h"
#include "game/bouts/bout_list.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/view.h"
#include "scene/events.h"
#include "scene/hud/hud_text.h"
#include "scene/text/text.h"

#include <algorithm>

namespace zv {

namespace {

struct {
    std::array<fixed_string<256>, 3> lines;
    banner_style style;
    int end_tick = 0;
} banner;

void draw_banner_line(std::string_view line, float y, float alpha) {
    const banner_style& style = banner.style;
    // The shadow goes first so that the text covers it.
    if (style.shadow_color != color_none) {
        set_color_id_alpha(style.shadow_color, alpha);
        text_draw_centered_offset(style.font, y - 1, line, 1);
    }
    set_color_id_alpha(style.color, alpha);
    text_draw_centered(style.font, y, line);
}

} // namespace

void hud_show_banner(const std::array<std::string_view, 3>& lines, const banner_style& style) {
    std::ranges::copy(lines, banner.lines.begin());
    banner.style = style;
    // A banner shown while the menus are open keeps their text colour.
    banner.style.color = color_or(style.color, hud_text_colors().text);
    banner.end_tick = tick_after(style.seconds);
    if (style.pause && !world.game_paused) {
        on_scene.pause_wanted();
    }
}

void hud_clear_banner() {
    banner.lines = {};
}

std::string_view hud_banner_line(int line) {
    // The end tick itself still counts as shown, so the time left is never negative while a line
    // is being drawn.
    return game.frame_tick > banner.end_tick ? std::string_view{} : banner.lines[line].view();
}

void hud_draw_banner() {
    constexpr int line_step = 35;
    constexpr double share_above = 0.55;
    // In a window 600 high the three lines stand at 330, 365 and 400.
    const int top = static_cast<int>(window_height() * share_above);
    const float seconds_left = fraction(banner.end_tick - game.frame_tick, ms_per_second);
    // Alpha stays at 1 until the last second and then falls with the time left: 1500 ms gives 1,
    // 250 ms gives 0.25. The first empty line ends the loop, so a gap hides the lines after it.
    for (int line = 0; line < std::ssize(banner.lines) && !hud_banner_line(line).empty(); ++line) {
        draw_banner_line(hud_banner_line(line), static_cast<float>(top + line * line_step),
                         std::min(seconds_left, 1.0f));
    }
}

void show_fight_name() {
    constexpr banner_style style{.seconds = 5};
    if (world.num_players == max_fighters) {
        hud_show_banner({bout_list[0].name, "vs", bout_list[1].name}, style);
    } else {
        hud_show_banner({bout_list[0].name}, style);
    }
    // Only a pairing on show pins the fighters; a list that comes later still seats them.
    game.fight_name_shown = !bout_list[0].name.empty();
}

} // namespace zv
