#pragma once

namespace zv {

// What lies behind everything else: the sky and the sun around the camera, and their reflection in the floor.
void draw_backdrop();

} // namespace zv
