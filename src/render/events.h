// What the shaded passes ask the scene to draw in between their own layers.
#pragma once

namespace zv {

struct render_events {
    // What lies flat on the finished floor.
    void (*draw_floor_rings)() = [] {};
    void (*draw_floor_decal)() = [] {};
    // Trails and flames.
    void (*draw_effects)() = [] {};
    // The edge of the fighting area, over everything else in the world.
    void (*draw_dojo)() = [] {};
};

inline render_events on_render;

} // namespace zv
