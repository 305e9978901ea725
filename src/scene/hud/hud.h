// The flat layer over the game view.
#pragma once

namespace zv {

// Creates the chat channels and clears the banner.
void hud_init();
// Fits the chat's line wrapping to the window.
void hud_layout_chat();

// Scores, timers, names, hints, the banner, the chat and the readouts, each as its option allows.
void draw_hud();
// Draws the current screen's picture, if it has one, in place of the HUD.
void draw_screen_overlay();
// Chooses the mouse cursor for what lies under it.
void hud_update_cursor();

// Hides the players' portraits.
inline bool hud_hidden = false;

} // namespace zv
