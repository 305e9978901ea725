/*
 * Draws a frame in two halves around the scene's own code: the first empties the queues, uploads
 * the lights and draws the backdrop, and the second draws the queued objects and blood. In
 * between, and within the second half through callbacks, the scene draws with fixed-function GL.
 * That is why each stretch of shader drawing starts from the reset state and ends by handing
 * lighting, normal and colour back.
 */
#include "render/shaded/frame.h"

#include "base/options.h"
#include "render/draw_color.h"
#include "render/events.h"
#include "render/shaded/blood_buffer.h"
#include "render/shaded/draw_list.h"
#include "render/shaded/passes/depth_of_field.h"
#include "render/shaded/passes/floor.h"
#include "render/shaded/passes/fluid_blood.h"
#include "render/shaded/passes/objects.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/passes/sky.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/renderer.h"
#include "render/world_look.h"

#include <initializer_list>

namespace zv {

namespace {

constexpr float border_per_width = 0.05f;

// Skips empty slots and programs that test false, so the lists may name programs that did not
// load. Each program is put to use before its uniform is set, and the one before is not restored.
template <typename... Values>
void set_in_each(std::initializer_list<role_slot> programs, uniform name, Values... values) {
    for (const role_slot program : programs) {
        if (program != nullptr && *program) {
            program->use();
            program->set(name, values...);
        }
    }
}

void upload_lights() {
    const world_look& look = world_shader_settings;
    const auto ambient_lit = {roles.prog_diffuse,
                              roles.prog_diffuse_tex,
                              &program_of("sh_diff_ao12_shiny"),
                              &program_of("sh_difftex_ao12_shiny"),
                              roles.prog_diffuse_tcgen,
                              roles.prog_bump,
                              roles.prog_bump_tcgen,
                              roles.prog_simple,
                              roles.prog_simple_tex};
    set_in_each(ambient_lit, uniform::lightdir, look.ambient_light_dir);

    // These two take both lights: the ambient direction goes in as the plain light direction, the
    // sun's under a uniform of its own.
    const auto lit_by_both = {roles.prog_simple_d, roles.prog_simple_d_tex};
    set_in_each(lit_by_both, uniform::lightdir, look.ambient_light_dir);
    set_in_each(lit_by_both, uniform::lightdir_sun, look.sun_light_dir);
    set_in_each(lit_by_both, uniform::sun_color, look.sunshine_color);
    set_in_each(lit_by_both, uniform::ambient_color, look.ambient_color);
    set_in_each({roles.prog_shadow, roles.prog_shadow_floor}, uniform::vlightdir, look.sun_light_dir);

    const auto sunlit = {roles.prog_simple, roles.prog_simple_tex};
    set_in_each(sunlit, uniform::lightfov, 1.0f, 0.0f);
    set_in_each(sunlit, uniform::lightdir, look.ambient_light_dir);

    const auto shiny = {&program_of("sh_reflection"), &program_of("sh_capsulereflection"),
                        &program_of("sh_diff_ao12_shiny"), &program_of("sh_difftex_ao12_shiny")};
    set_in_each(shiny, uniform::lightdir, look.ambient_light_dir);
    set_in_each(shiny, uniform::lightfov, 0.75f, 0.25f);
}

// From a reset state to the one that the scene's own drawing counts on.
void hand_back_to_scene() {
    bind_texture_unit(0, 0);
    glEnable(GL_LIGHTING);
    glNormal3f(0, 0, 1);
    glColor4fv(draw_color.data());
}

// The callback is called without a check, so it must be set. Whatever state it leaves behind is
// reset before the next pass.
void let_scene_draw(void (*draw)()) {
    hand_back_to_scene();
    draw();
    reset_shaded_gl_state();
}

} // namespace

void begin_shaded_frame() {
    // Emptied even while the shader path is off, so that nothing piles up from frame to frame.
    clear_draw_lists();
    clear_blood_buffer();
    if (!shaders_active) {
        return;
    }
    // Goes before the reset, as it changes the program in use.
    upload_lights();
    reset_shaded_gl_state();
    draw_backdrop();
    hand_back_to_scene();
}

void render_world_shaded() {
    if (!shaders_active) {
        return;
    }
    reset_shaded_gl_state();
    // Solid objects and the floor come first, because translucent ones are blended over what is
    // already in the picture.
    draw_objects_pass();
    draw_floor_background();
    let_scene_draw(on_render.draw_floor_rings);
    if (option_on(opt::floortexture)) {
        let_scene_draw(on_render.draw_floor_decal);
    }
    let_scene_draw(on_render.draw_effects);
    draw_translucent_objects();
    draw_blood_particles(0);
    let_scene_draw(on_render.draw_dojo);
    depth_of_field_pass();
    hand_back_to_scene();
}

// The border grows inwards: a half size of 10 and a width of 2 put the inner edge at 9.9. The
// strip alternates inner and outer corners, and repeats the first corner to close the ring.
// Lighting is on afterwards, whatever it was before.
void draw_square_frame(vec3 centre, float half_size, float width) {
    const float inner_half_size = half_size - border_per_width * width;
    glDisable(GL_LIGHTING);
    glColor4fv(draw_color.data());
    glBegin(GL_QUAD_STRIP);
    for (const vec3 corner : {vec3{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}}) {
        glVertex3fv((centre + corner * inner_half_size).data());
        glVertex3fv((centre + corner * half_size).data());
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

} // namespace zv
