#pragma once

namespace zv {

// The player that scripts keep the mouse from selecting, or -1.
inline int player_pick_disabled = -1;

// Cleared by scripts to lock the camera keys and the Alt drag.
inline bool camera_movement = true;

// During a camera drag the mouse is grabbed, and its motion turns the camera.
bool camera_drag_active();
void begin_camera_drag();
void end_camera_drag();

// Whether what lies under the mouse is picked again as the camera moves.
bool hover_pick_enabled();

// Switch hover picking as windows open and close. A change lets go of all camera keys.
void enable_hover_pick();
void disable_hover_pick();

} // namespace zv
