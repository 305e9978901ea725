// Up to three lines in the middle of the window that fade away after a while.
#pragma once

#include "base/colors.h"
#include "scene/text/fonts.h"

#include <array>
#include <string_view>

namespace zv {

struct banner_style {
    int font = font_medium;
    // Colour ids; without one the text takes the HUD's text colour of the moment it is shown, or has no
    // shadow.
    int color = color_none;
    int shadow_color = color_none;
    int seconds = 3;
    // Pauses a running game.
    bool pause = false;
};

// Replaces the banner: hud_show_banner({"DRAW!"}, {.color = color_orange}).
void hud_show_banner(const std::array<std::string_view, 3>& lines, const banner_style& style = {});
void hud_clear_banner();
// One of the three lines now shown; empty when there is none.
std::string_view hud_banner_line(int line);
void hud_draw_banner();

// Announces who fights whom.
void show_fight_name();

} // namespace zv
