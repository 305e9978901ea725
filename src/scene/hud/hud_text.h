// The HUD's text colours and the text layouts that its parts share.
#pragma once

#include <span>
#include <string_view>

namespace zv {

// Colour ids.
struct text_color_set {
    int text;
    int background;
    int selection;
    int disabled;
};

// The set in use: the game's at first.
const text_color_set& hud_text_colors();
// Switch the text colours and the clear colour.
void use_game_text_colors();
void use_menu_text_colors();

// A large shadowed heading at the top of the window.
void hud_title(std::string_view text);
// A centred line at the bottom of the window.
void hud_bottom_line(std::string_view text);
// A centred paragraph under the heading.
void hud_lines(std::span<const std::string_view> lines);

// The area of a wrapped text, in pixels.
struct text_box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float line_step = 0;
};

// Draws as many lines of the text as fit the box, breaking at spaces where it can.
void draw_wrapped_text(std::u16string_view text, int font, const text_box& box);
void draw_boxed_text_utf8(std::string_view text, int font, const text_box& box);

} // namespace zv
