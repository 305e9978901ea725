#pragma once

namespace zv {

// Adds the sun to the opaque objects wherever no other one shadows them. They have to be in the depth buffer.
void draw_sunlight();

} // namespace zv
