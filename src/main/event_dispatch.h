#pragma once

#include "main/main_callbacks.h"

namespace zv {

// Waits for the frame's time, hands each pending event to the game and then to the GUI, and moves the camera.
void poll_events(const main_callbacks& callbacks);

} // namespace zv
