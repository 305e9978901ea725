// What the players of a room show under their names. From the window's edge inwards: the head, the icon,
// the two-colour badge and a line of text, as far as each player has them.
#pragma once

namespace zv {

// The heads and the badges, as small three-dimensional pictures. Call it outside the flat layer.
void draw_portraits();

// The flat parts.
void hud_draw_portrait_labels();
void hud_draw_portrait_icons();

} // namespace zv
