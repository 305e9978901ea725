// The top of the HUD: player 0 on the right, player 1 on the left, and the clock between them.
#pragma once

#include "scene/text/text.h"

namespace zv {

// The edge of the window at which a fighter's score, name and portrait stand.
constexpr text_side hud_side(int fighter) {
    return fighter == 0 ? text_side::right : text_side::left;
}

// The colour id of a fighter's score and name.
int hud_color(int fighter);

// Each fighter's score: the damage that the other has taken.
void hud_draw_score();
// The frames left in the match, and in a room the time left for the turn.
void hud_draw_timer();
// The names, and in a room the belts, ranks and titles.
void hud_draw_names();

} // namespace zv
