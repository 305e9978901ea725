#pragma once

#include "app/input/picking.h"

#include <SDL_events.h>

namespace zv {

// The mouse has moved to, or the left button was pressed at, this window position.
void mouse_ray_event(pick_action action, int x, int y);

// A button or the wheel: follows chat links, steers the selected joint and tells the scripts.
void mouse_button_event(const SDL_MouseButtonEvent& event);

// A motion with a button held, which only scripts hear of.
void mouse_drag_hook(int x, int y);

} // namespace zv
