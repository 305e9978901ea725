/*
 * Draws capsules and spheres from unit display lists and boxes from vertices, and adds two effects
 * on top. For the rim light, begin_rim_light sets depth test, blending, material and light, the
 * texgen drawers lay a vertical ramp over the shape, and end_rim_light resets texturing, blending,
 * depth test and light. For floor shadows, a second pair of calls brackets drawing in one flat
 * colour.
 */
#include "render/fixed/solids.h"

#include "render/draw_color.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/geometry.h"
#include "render/fixed/resources.h"
#include "render/fixed/transforms.h"
#include "render/frame.h"

#include <cmath>

namespace zv {

namespace {

// Full ambient light, from which the light at the eye takes away: white at the outline, black in the middle.
constexpr lighting_material rim_material{
    .ambient = {5, 5, 5, 0}, .diffuse = {-1, -1, -1, 1}, .specular = {0, 0, 0, 0}, .shininess = 12.8f};

// How much of the horizon ramp a unit of height spans, and how far the horizon moves with the eye.
constexpr float ramp_per_height = 0.25f;
constexpr float ramp_per_eye_height = 0.2f;

constexpr float shadow_shade = 0.8f;
constexpr float shadow_alpha = 0.9f;
constexpr int sphere_shadow_segments = 24;

void draw_capsule_tube(float length, float radius) {
    const matrix_scope model_view;
    // Half the length suits a list that runs from -1 to 1 along z: a length of 2 then ends the
    // tube at -1 and 1, where draw_capsule_caps centres the caps.
    glScalef(radius, radius, length / 2);
    call_list(fixed_resources.cylinder_list);
}

void draw_cap(const gl_display_list& cap, float z, float radius) {
    const matrix_scope model_view;
    // Moving comes before scaling, so that z is not multiplied by the radius.
    glTranslatef(0, 0, z);
    draw_list_scaled(cap, radius);
}

void draw_capsule_caps(float length, float radius) {
    draw_cap(fixed_resources.hemisphere_top_list, length / 2, radius);
    draw_cap(fixed_resources.hemisphere_bottom_list, -length / 2, radius);
}

// Lays the ramp over the shape along `up`, the world's vertical in the shape's coordinates.
void aim_horizon(vec3 up, vec3 toward_eye) {
    const vec3 slope = up * ramp_per_height;
    // Object-linear coordinates are taken before the model-view scale, so the radius does not
    // matter. On a unit sphere, with toward_eye.z at 0, t runs from 0.25 at the bottom to 0.75 at
    // the top.
    const float plane[] = {slope.x, slope.y, slope.z, 0.5f - ramp_per_eye_height * toward_eye.z};
    glTexGenfv(GL_T, GL_OBJECT_PLANE, plane);
}

void enable_horizon() {
    constexpr float nowhere[] = {0, 0, 0, 0};
    enable_texture(fixed_resources.texgen_texture.name());
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    // A zero plane holds s at 0 all over the shape, so only t, which aim_horizon sets, varies.
    glTexGenfv(GL_S, GL_OBJECT_PLANE, nowhere);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
}

} // namespace

void draw_box_quads(vec3 sides) {
    draw_vertices(GL_QUADS, box_vertices(sides));
}

void draw_capsule_lists(float length, float radius) {
    draw_capsule_tube(length, radius);
    draw_capsule_caps(length, radius);
}

void draw_list_scaled(const gl_display_list& list, float scale) {
    const matrix_scope model_view;
    glScalef(scale, scale, scale);
    call_list(list);
}

void begin_rim_light(vec3 toward_eye) {
    // The second drawing has the same depths as the first, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    set_blending(blending::screen);
    set_material(rim_material);
    point_light_from(toward_eye);
}

void end_rim_light() {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
    glDepthFunc(GL_LESS);
    set_blending(blending::normal);
    place_camera_light();
}

void draw_sphere_texgen(const gl_display_list& sphere, const Matrix3& rotation, float radius,
                        vec3 toward_eye) {
    enable_horizon();
    aim_horizon(rotation.row(2), toward_eye);
    draw_list_scaled(sphere, radius);
}

void draw_capsule_texgen(const Matrix3& rotation, float length, float radius, vec3 toward_eye) {
    const vec3 up = rotation.row(2);
    enable_horizon();
    aim_horizon(up, toward_eye);
    draw_capsule_caps(length, radius);
    // A tube mirrors the same all along its axis.
    aim_horizon({up.x, up.y, 0}, toward_eye);
    draw_capsule_tube(length, radius);
}

void begin_planar_shadow() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    // With blending off, the alpha is written as it is, and overlapping shadows do not darken each
    // other.
    glColor4fv(with_alpha(clear_color * shadow_shade, shadow_alpha).data());
}

void end_planar_shadow() {
    glEnable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glColor4fv(draw_color.data());
}

void draw_sphere_shadow(vec3 centre, float radius) {
    const vec3 light = shadow_light_direction / shadow_light_direction.z;
    // Slides the centre along the light until z is 0. For the light (1, 0.4, 1), a centre at
    // height 2 moves by -2 in x and -0.8 in y.
    const vec3 middle = centre - light * centre.z;
    const vec3 level = vec3{light.x, light.y, 0}.normalized();
    const vec3 along = level * (radius * vec_length(light));
    const vec3 across = vec3{-level.y, level.x, 0} * radius;

    glBegin(GL_TRIANGLE_FAN);
    for (int step = 0; step < sphere_shadow_segments; ++step) {
        const float angle = 2 * pi_f * fraction(step, sphere_shadow_segments);
        // Seen from above, the rim runs counter-clockwise, which makes it a front face. Its first
        // point serves as the hub of the fan, as a convex outline allows.
        glVertex3fv((middle + along * std::cos(angle) + across * std::sin(angle)).data());
    }
    glEnd();
}

} // namespace zv
