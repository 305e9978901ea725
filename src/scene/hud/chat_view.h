// The message log's lines over the game.
#pragma once

#include "scene/text/text.h"

namespace zv {

// The chat's distance from the left edge of the window.
inline constexpr int chat_margin = 8;

// The visible rows of the current channel, each in its colour; nothing without the option chat.
void hud_draw_chat(int x, text_blend blend);
// One line of the current channel's ring, in the draw colour.
void hud_draw_chat_line(int line, int x, int y);

} // namespace zv
