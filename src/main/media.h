#pragma once

// The lifetime of the window, and of everything that lives in it.

namespace zv {

// Starts SDL, the window, the sound, the graphics and the GUI. False, with a message, when there is no
// window.
[[nodiscard]] bool init_media();

// Builds the window and all that is bound to it anew, and shows the current screen again. Only between
// frames.
[[nodiscard]] bool reset_video();

void shutdown_media();

} // namespace zv
