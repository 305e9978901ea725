#include "render/shaded/passes/floor.h"

#include "render/shaded/floor_stains.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/fluid_blood.h"
#include "render/shaded/passes/items.h"
#include "render/shaded/passes/occluders.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/render_targets.h"
#include "render/tint.h"
#include "render/world_look.h"

#include <algorithm>

namespace zv {

namespace {

// Marks the floor that is in a sharp shadow already, so that a second one does not darken it again.
constexpr GLint shadowed_floor = 15;

void gather_soft_shadows() {
    clear_render_target(soft_shadow_target);
    roles.prog_ground->use();
    glEnable(GL_BLEND);
    if (world_shader_settings.sky_on) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    std::span<const occluder_sphere> remaining = occluder_list();
    while (roles.ground_occlusion_level > 0 && !remaining.empty()) {
        const std::size_t count = std::min(roles.ground_occlusion_level, remaining.size());
        set_occluders(*roles.prog_ground, remaining.first(count));
        draw_floor_plane();
        remaining = remaining.subspan(count);
    }
    bind_window_target();
}

void draw_floor() {
    const world_look& look = world_shader_settings;
    const shader_program& program = *roles.prog_copy;
    program.use();
    program.set(uniform::backgroundcolor, rgba{0, 0, 0, 1});
    program.set(uniform::fogcolor, fog_uniform());
    bind_texture_unit(0, render_target_at(soft_shadow_target).color.name());
    glBlendFunc(GL_ONE, floor_reflects() ? GL_SRC_ALPHA : GL_ZERO);
    const vec3 color = look.sharp_shadow ? lit_floor_color() : tinted(look.floor_color, look.ambient_color);
    glColor3fv(color.data());
    draw_floor_plane();
}

// Takes the sun's share off the floor again where an object is in its way.
void draw_sharp_shadows() {
    const shader_program& program = *roles.prog_shadow_floor;
    program.use();
    glColor3fv(sunlit_floor_share().data());
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, shadowed_floor, all_stencil_bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
    for_each_opaque_item([&](const draw_item& item) { draw_item_faces(program, item); });
    glBlendEquation(GL_FUNC_ADD);
}

} // namespace

void draw_floor_background() {
    draw_mirrored_blood();
    gather_soft_shadows();
    // The reflections of translucent things are drawn later, and must not be hidden by the floor.
    glDepthMask(GL_FALSE);
    draw_floor();
    draw_floor_stains();
    if (world_shader_settings.sharp_shadow) {
        draw_sharp_shadows();
    }
    reset_shaded_gl_state();
}

} // namespace zv
