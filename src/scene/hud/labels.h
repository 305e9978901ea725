// Texts that follow a place in the world.
#pragma once

namespace zv {

// Finds the labels' places in the window, while the world's matrices are in force.
void project_hud_labels();

// The height of the highest body part now and in the whole match, at that part.
void hud_draw_altimeter();
// What the fighters say, above their heads.
void hud_draw_emotes();

} // namespace zv
