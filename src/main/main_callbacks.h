#pragma once

#include "app/input/picking.h"

#include <SDL_events.h>

#include <functional>

namespace zv {

// What the run loop calls of the game.
struct main_callbacks {
    // Once, when the window and the GUI exist.
    std::function<void()> init;
    void (*frame_step)();
    bool (*key)(const SDL_keysym& key, bool pressed);
    void (*mouse_button)(const SDL_MouseButtonEvent& event);
    void (*mouse_ray)(pick_action action, int x, int y);
};

} // namespace zv
