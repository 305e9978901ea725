// One frame of the game view.
#pragma once

namespace zv {

// Places the camera and draws the world and, over it, the HUD or the current screen's picture.
void draw_scene();

// Trails and flames, as far as their options are on.
void draw_effects();

// Keeps the flames burning in a paused game while their editor shows its preview.
inline bool flame_preview = false;

} // namespace zv
