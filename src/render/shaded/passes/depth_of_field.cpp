/*
 * Copies the window's depth and colour into two textures, draws into the focus target with both of
 * them bound, and brings the result back to the window through the blur target. The copies read
 * whatever framebuffer is bound, so they have to be taken before the pass binds a target of its
 * own. They are made on first use and kept between frames until release_depth_of_field_copies()
 * empties them.
 */
#include "render/shaded/passes/depth_of_field.h"

#include "base/options.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/render_targets.h"
#include "render/shaded/renderer.h"

namespace zv {

namespace {

// In the units of the depth buffer: where the lens focuses, and how fast the blur grows away from there.
constexpr float focus_depth = 0.97f;
constexpr float fstop = 150;

constexpr float plain_blur = 0;
constexpr float blur_by_focus = 1;

gl_texture depth_copy;
gl_texture color_copy;

// The copy can be larger than the window, which then lies in its lower left corner.
void copy_window(gl_texture& copy, GLint internal_format, GLenum format) {
    // Storage of a fixed size is made once; later frames overwrite its contents.
    if (!copy) {
        copy = make_blank_texture(internal_format, format, screen_copy_width, screen_copy_height);
    }
    const render_target& window_sized = render_target_at(focus_target);
    glBindTexture(GL_TEXTURE_2D, copy.name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, window_sized.width, window_sized.height);
}

void copy_screen_depth() {
    copy_window(depth_copy, GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT);
}

// Covers the target with the bound texture, from its origin up to `extent`.
void draw_screen_quad(texture_point extent = {1, 1}) {
    constexpr float depth = 0.1f;
    // Maps corners from 0..1 to clip space: u = 0 lands at x = -1 and u = 1 at x = 1.
    draw_square([&](texture_point corner) {
        return build_vertex{
            {2 * corner.u - 1, 2 * corner.v - 1, depth}, {}, {corner.u * extent.u, corner.v * extent.v}};
    });
}

void measure_focus() {
    const render_target& target = render_target_at(focus_target);
    const shader_program& program = *roles.prog_depth_filter;
    program.use();
    program.set(uniform::depth_tex, 1);
    program.set(uniform::focus_depth, focus_depth);
    program.set(uniform::fstop, fstop);
    bind_texture_unit(0, color_copy.name());
    bind_texture_unit(1, depth_copy.name());
    bind_render_target(focus_target);
    // Keeps the lookup inside the filled part of the copies: a target 1024 wide and a copy 2048
    // wide give u up to 0.5.
    draw_screen_quad({static_cast<float>(target.width) / static_cast<float>(screen_copy_width),
                      static_cast<float>(target.height) / static_cast<float>(screen_copy_height)});
}

void blur(target_index source_index, float filter) {
    const render_target& source = render_target_at(source_index);
    const shader_program& program = *roles.prog_gaussian;
    program.use();
    program.set(uniform::WinCoord, static_cast<float>(source.width), static_cast<float>(source.height));
    program.set(uniform::FilterSwitch, filter);
    bind_texture_unit(0, source.color.name());
    draw_screen_quad();
}

} // namespace

void depth_of_field_pass() {
    // The last test makes sure that blur_target is a valid index before anything is bound or read
    // through it.
    if (!option_on(opt::depthoffield) || roles.prog_gaussian == nullptr ||
        render_target_count() <= blur_target) {
        return;
    }
    copy_screen_depth();
    copy_window(color_copy, GL_RGBA8, GL_RGBA);
    // With the depth test off the quads cannot be rejected, and they write no depth either.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    measure_focus();
    bind_render_target(blur_target);
    blur(focus_target, plain_blur);
    bind_window_target();
    // The window still holds the sharp picture, since the steps before drew into other targets.
    // Blending mixes the last quad with it, by the blend function that was set on entry.
    glEnable(GL_BLEND);
    blur(blur_target, blur_by_focus);
    reset_shaded_gl_state();
}

void release_depth_of_field_copies() {
    depth_copy = {};
    color_copy = {};
}

} // namespace zv
