#pragma once

#include "main/main_callbacks.h"

namespace zv {

// Shows frames in the open window until the program is told to quit. False when the window was lost.
[[nodiscard]] bool app_run_loop(const main_callbacks& callbacks);

// Clears the window, and steps and draws the game; at the slow frame rate it steps twice.
void render_frame(const main_callbacks& callbacks);

} // namespace zv
