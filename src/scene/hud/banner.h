// Up to three lines in the middle of the window that fade away after a while.
#pragma once

#include <array>
#include <string_view>

namespace zv {

struct banner_style {
    // The medium font.
    int font = 2;
    // Colour ids; a colour of 0 is the HUD's text colour, a shadow of 0 is none.
    int color = 0;
    int shadow_color = 0;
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
