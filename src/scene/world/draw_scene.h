// One frame of the game view.
#pragma once

namespace zv {

// Places the camera and draws the world and, over it, the HUD or the current screen's picture.
void draw_scene();

// Trails and flames, as far as their options are on.
void draw_effects();

} // namespace zv
