// The queued objects, and their reflections in the floor.
#pragma once

namespace zv {

// The opaque ones: in the ambient light, with what they reflect, and in the sun.
void draw_objects_pass();

// The others; after the floor, which they do not hide.
void draw_translucent_objects();

} // namespace zv
