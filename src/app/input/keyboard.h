#pragma once

#include <SDL_keyboard.h>

namespace zv {

// Handles a key going down or up; true when a script has used it up.
bool key_event(const SDL_keysym& key, bool pressed);

// Whether F8 has asked for a screenshot since the last call. It is taken once the frame is whole.
bool take_screenshot_request();

// Forgets every key that is held, as when the window starts.
void forget_held_keys();

} // namespace zv
