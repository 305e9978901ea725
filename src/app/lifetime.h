#pragma once

namespace zv {

// The run loop goes on while this is set.
inline bool app_running = true;

// Ends the program after the current frame.
inline void quit_app() {
    app_running = false;
}

} // namespace zv
