#include "render/shaded/passes/sky.h"

#include "render/shaded/meshes/primitive_meshes.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/passes/sky_textures.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/tint.h"
#include "render/world_look.h"

namespace zv {

namespace {

// Both lie inside the far plane.
constexpr float dome_radius = 950;
constexpr float sun_distance = 550;
constexpr float sun_half_size = 0.075f * sun_distance;

vec3 camera_position() {
    Matrix4 camera;
    glGetFloatv(GL_MODELVIEW_MATRIX, camera.data());
    return camera.inverse().transformPoint({});
}

// A square across the direction of the sun, clockwise from the origin like the inside of the dome. A sun
// straight above or below has no level side to measure the square by, and is drawn with no size at all.
void draw_sun(vec3 direction) {
    const vec3 level = cross(direction, vec3{0, 0, 1});
    if (level == vec3{}) {
        return;
    }
    const vec3 right = level.normalized() * sun_half_size;
    const vec3 down = cross(direction, right);
    draw_square([&](texture_point corner) {
        const vec3 offset = right * (1 - 2 * corner.u) + down * (1 - 2 * corner.v);
        return build_vertex{direction * sun_distance + offset, {}, corner};
    });
}

void draw_sky(floor_side side) {
    const world_look& look = world_shader_settings;
    const shader_program& program = *roles.prog_top_simple_tex;
    const bool mirrored = side == floor_side::mirrored;
    const vec3 tint = mirrored ? look.mirror_color : vec3{1, 1, 1};
    // The reflection is the mirror image of the dome around the eye, so it is centred under the floor.
    const vec3 eye = camera_position();
    const auto load_matrix = mirrored ? load_model_matrix_mirrored : load_model_matrix;

    program.use();
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    program.set(uniform::globalcolor, tint * sky_texture_range, 0);
    bind_texture_unit(0, sky_texture.name());
    load_matrix(Matrix3{}.scaled(dome_radius), eye);
    draw_ordinary_mesh(primitive_meshes.sky_dome_mesh);

    if (look.sharp_shadow) {
        glEnable(GL_BLEND);
        program.set(uniform::globalcolor, tinted(blue_first(look.sun_color), tint), 1);
        bind_texture_unit(0, sun_texture.name());
        load_matrix({}, eye);
        draw_sun(look.sun_light_dir);
    }
}

void draw_plain_background() {
    const world_look& look = world_shader_settings;
    glClearColor(look.background_color.x, look.background_color.y, look.background_color.z, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (floor_reflects()) {
        glDisable(GL_BLEND);
        glColor3fv(tinted(look.background_color, look.mirror_color).data());
        draw_floor_plane();
    }
}

} // namespace

void draw_backdrop() {
    glDisable(GL_DEPTH_TEST);
    if (world_shader_settings.sky_on) {
        draw_sky(floor_side::above);
        if (floor_reflects()) {
            draw_sky(floor_side::mirrored);
        }
    } else {
        draw_plain_background();
    }
    reset_shaded_gl_state();
}

} // namespace zv
