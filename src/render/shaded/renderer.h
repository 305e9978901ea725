// Starting and stopping the shader path.
#pragma once

#include <string_view>

namespace zv {

// Set while the shader path draws the scene: shapes are queued then, instead of being drawn at once.
inline bool shaders_active = false;

// Set on cards that copy the window only into textures whose sides are powers of two.
inline bool ati_card = false;

// The size of the textures that the window is copied into.
inline int screen_copy_width = 0;
inline int screen_copy_height = 0;

// Derives the screen-copy size from the size of the window and `ati_card`.
void update_screen_copy_size();

// Starts the shader path if the option asks for it, and switches off each option that the card cannot carry.
void init_renderer();

// Deletes every GL object of the shader path, if there are any.
void release_renderer_resources();

// Shows a changed world look: rebuilds the sky, or on the fixed path restores the background colour.
void refresh_background();

// Chooses how objects are lit. False for a name that is no lighting model.
bool set_lighting_model(std::string_view name);

} // namespace zv
