// The message log's lines over the game.
#pragma once

namespace zv {

// The chat's distance from the left edge of the window.
constexpr int chat_margin = 8;

// Whether glyphs are blended with what lies behind them or replace it, as a cached picture needs.
enum class chat_blend { off, on };

// The visible rows of the current channel, each in its colour.
void hud_draw_chat(int x, chat_blend blend);
// One line of the current channel's ring, in the draw colour.
void hud_draw_chat_line(int line, int x, int y);

} // namespace zv
