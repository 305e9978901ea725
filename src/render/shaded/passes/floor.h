#pragma once

namespace zv {

// The floor over what it reflects, with its soft shadows, its stains and its sharp shadows.
void draw_floor_background();

} // namespace zv
