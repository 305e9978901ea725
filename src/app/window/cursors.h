#pragma once

#include "scene/events.h"

namespace zv {

// Builds the two mouse cursors and shows the arrow; and releases them.
void create_cursors();
void free_cursors();

void set_mouse_cursor(pointer_shape shape);

} // namespace zv
