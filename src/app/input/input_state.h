#pragma once

namespace zv {

// The player that scripts keep the mouse from selecting, or -1.
inline int player_pick_disabled = -1;

// Cleared by scripts to lock the camera keys and the Alt drag.
inline bool camera_movement = true;

// Set while the mouse turns the camera.
inline bool camera_dragging = false;

// Whether what lies under the mouse is picked again as the camera moves.
bool hover_pick_enabled();

// Switch hover picking as windows open and close. A change lets go of all camera keys.
void enable_hover_pick();
void disable_hover_pick();

} // namespace zv
