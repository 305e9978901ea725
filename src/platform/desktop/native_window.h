#pragma once

#include <optional>

namespace zv {

// A window as the X server knows it.
using native_window = unsigned long;

// Asks for the user's attention, as the taskbar shows it, or withdraws the request.
void set_window_urgent(native_window window, bool urgent);

// Where the top-left corner of a window lies on the screen.
struct window_placement {
    int x = 0;
    int y = 0;
};

std::optional<window_placement> get_window_placement(native_window window);

void move_window(native_window window, int x, int y);

} // namespace zv
