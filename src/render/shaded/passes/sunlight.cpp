#include "render/shaded/passes/sunlight.h"

#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/items.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/tint.h"
#include "render/world_look.h"

namespace zv {

namespace {

void draw_shadow_volumes(floor_side side) {
    for_each_opaque_item([&](const draw_item& item) { draw_item_volume(*roles.prog_shadow, item, side); });
}

// Counts the faces of the volumes that lie behind each pixel, which also holds with the camera in a shadow.
// Those of a volume that the pixel is not in cancel out, so the stencil stays 0 in the sun.
void mark_shadows() {
    roles.prog_shadow->use();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_GREATER);
    glStencilFunc(GL_ALWAYS, 0, all_stencil_bits);
    glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);
    glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP);
    draw_shadow_volumes(floor_side::above);
    if (floor_reflects()) {
        glFrontFace(GL_CW);
        draw_shadow_volumes(floor_side::mirrored);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
}

void add_sunlight(floor_side side, vec3 light) {
    const floor_side_scope scope{side};
    for_each_opaque_item([&](const draw_item& item) {
        // The sun's program knows only the coordinates of the mesh.
        const bool textured = has_picture(item) && !item.generated_coordinates;
        const shader_program& program = textured ? *roles.prog_simple_tex : *roles.prog_simple;
        program.use();
        bind_picture(item);
        draw_item_surface(program, item, with_alpha(light), side);
    });
}

} // namespace

void draw_sunlight() {
    const world_look& look = world_shader_settings;
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    mark_shadows();

    glStencilFunc(GL_EQUAL, 0, all_stencil_bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glBlendFunc(GL_ONE, GL_ONE);
    if (floor_reflects()) {
        add_sunlight(floor_side::mirrored, tinted(look.sunshine_color, look.mirror_color));
    }
    cut_out_transparent_texels();
    add_sunlight(floor_side::above, look.sunshine_color);
    reset_shaded_gl_state();
}

} // namespace zv
