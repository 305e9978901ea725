// Measuring and drawing text, in window pixels from the top left and in the draw colour.
//
// Markup: "^NN" switches to colour NN and leaves it set, "~D" switches to font D, and "!NNN" is the
// character with code NNN. Every drawer heeds colours; only text_draw_w, text_draw_utf8 and
// text_draw_utf8_right heed the rest.
#pragma once

#include "scene/text/fonts.h"

#include <string_view>

namespace zv {

// Bracket all drawing in window pixels.
void begin_2d();
void end_2d();

// Colour and font markup takes no room.
float text_width(int font, std::string_view text);
float text_width_utf8(int font, std::string_view text);
// Markup counts as text.
float text_width_w(int font, std::u16string_view text);
// Where a centred text starts.
float text_centre_x(int font, std::string_view text);

void text_draw(int font, float x, float y, std::string_view text);
// Ends a margin short of the right edge of the window.
void text_draw_right(int font, float margin, float y, std::string_view text);
void text_draw_centered(int font, float y, std::string_view text);
void text_draw_centered_offset(int font, float y, std::string_view text, float dx);
// Centred, every character in a cell as wide as the widest glyph that the font has rendered so far.
void text_draw_monospaced(int font, float y, std::string_view text);

// The edge of the window that a distance is measured from.
enum class text_side { left, right };
void text_draw_aligned(int font, text_side side, float distance, float y, std::string_view text);

// In the small font, which is made bold by drawing it twice.
enum class text_weight { regular, bold };
void text_draw_bold(float x, float y, std::string_view text, text_weight weight);

// Whether glyphs are blended with what lies behind them or replace it, as a cached picture needs.
enum class text_blend { off, on };

void text_draw_wide(int font, float x, float y, std::u16string_view text);
// In the small font.
void text_draw_small_w(float x, float y, std::u16string_view text, text_blend blend);

// UTF-8 text as the HUD shows what players write: letters beyond ASCII stay letters, and of the markup
// only the colours apply. The right-aligned one ends a margin short of the right edge of the window.
void text_draw_utf8_colored(int font, float x, float y, std::string_view text);
void text_draw_utf8_colored_right(int font, float margin, float y, std::string_view text);

// With the full markup.
void text_draw_w(int font, float x, float y, std::u16string_view text);
void text_draw_utf8(int font, float x, float y, std::string_view text);
void text_draw_utf8_right(int font, float margin, float y, std::string_view text);

} // namespace zv
