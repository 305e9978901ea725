#pragma once

#include <SDL_keyboard.h>

namespace zv {

// Does what the key means in the game view.
void run_game_key(const SDL_keysym& key);

} // namespace zv
