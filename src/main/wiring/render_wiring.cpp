/*
 * Lets the renderer reach the scene's drawing functions for rings, decals, effects and the dojo
 * through on_render.
 */
#include "main/wiring/wiring.h"

#include "render/events.h"
#include "scene/world/draw_scene.h"
#include "scene/world/markers.h"

namespace zv {

void wire_render() {
    on_render = {.draw_floor_rings = draw_dq_rings,
                 .draw_floor_decal = draw_floor_decal,
                 .draw_effects = draw_effects,
                 .draw_dojo = draw_dojo};
}

} // namespace zv
