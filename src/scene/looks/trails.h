#pragma once

#include "scene/looks/trail.h"

namespace zv {

// Creates the trails and their textures, with the graphics resources.
void init_trails();

// Releases them.
void destroy_trails();

// The trail of a fighter's limb; null for a bad index or before init_trails.
Trail* get_trail(int player, int limb);

// Empties every trail, when a match starts or is reset.
void trails_reset();

// Gives a fighter's trails the textures and colours of its looks; what they drew fades out as before.
void trails_configure(int player);

// Extends and ages the trails by one simulated frame.
void trails_update();

// Draws the trails of every fighter.
void trails_draw();

} // namespace zv
