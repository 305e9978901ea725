#pragma once

namespace zv {

// Creates the particle groups and the flame textures, with the graphics resources.
void flames_init();

// Releases them.
void flames_free();

// Loads a fighter's flame texture from its folder, or else the standard one.
void flames_load_texture(int player);

// Whether a fighter's flame texture is loaded; a video reset takes it away.
bool flames_have_texture(int player);

// How many particles a fighter's flames hold.
int flame_particle_count(int player);

// Moves every flame on by one drawn frame, with the settings in the fighters' looks.
void flames_update();

// Draws the flames.
void flames_draw();

} // namespace zv
