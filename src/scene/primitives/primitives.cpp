/*
 * Narrows physics poses and sizes to the floats that rendering takes, then sends each solid down
 * one of two paths: queued while shaders_active is set, handed to the fixed path otherwise. The
 * flag is read at every call, so the path can change between shapes. Sizes or turns that the two
 * paths take in different forms are converted here.
 */
#include "scene/primitives/primitives.h"

#include "render/fixed/transforms.h"
#include "render/shaded/renderer.h"
#include "render/textures/texture.h"
#include "scene/primitives/fixed_primitives.h"

namespace zv {

namespace {

primitive_pose narrowed(const physics_pose& pose) {
    return {rotation_from_rows_of_four(pose.rotation.data()), to_vec3(pose.position)};
}

// Turns the z axis to the pole of the half that stands for a hinge axis.
Matrix3 turned_to_pole(Matrix3 rotation, vec3 axis) {
    constexpr float quarter_turn = pi_f / 2;
    rotate_matrix_x(rotation, axis.x * quarter_turn);
    // The y axis needs its test: y = 1 gives a half turn and y = -1 none, but without the test y =
    // 0 would give a quarter turn and spoil the x and z cases.
    rotate_matrix_y(rotation, axis.y != 0 ? (axis.y + 1) * quarter_turn : 0);
    rotate_matrix_x(rotation, axis.z * -quarter_turn);
    return rotation;
}

} // namespace

void draw_prim_box_d(const physics_pose& pose, const dvec3& sides, draw_kind kind,
                     const surface_textures& textures) {
    if (shaders_active) {
        // The queue takes half sides and the fixed path whole ones, so a side of 2 goes in as 1.
        queue_box(narrowed(pose), to_vec3(sides) / 2, kind, textures);
    } else {
        draw_prim_box(narrowed(pose), to_vec3(sides), kind, textures);
    }
}

void draw_prim_sphere_d(const physics_pose& pose, double radius, draw_kind kind,
                        const surface_textures& textures) {
    const auto draw = shaders_active ? queue_sphere : draw_prim_sphere;
    draw(narrowed(pose), static_cast<float>(radius), kind, textures);
}

void draw_prim_capsule_d(const physics_pose& pose, double length, double radius, draw_kind kind,
                         const surface_textures& textures) {
    const auto draw = shaders_active ? queue_capsule : draw_prim_capsule;
    draw(narrowed(pose), static_cast<float>(length), static_cast<float>(radius), kind, textures);
}

void draw_prim_hemisphere_d(const physics_pose& pose, double radius, vec3 axis, hemisphere_cap cap,
                            const surface_textures& textures) {
    const primitive_pose place = narrowed(pose);
    if (shaders_active) {
        const bool textured = is_loaded(textures.color) || is_loaded(textures.bump);
        // Only this path gets the rotation already turned; the fixed path gets the axis itself,
        // and the cap.
        queue_object(turned_to_pole(place.rotation, axis), place, static_cast<float>(radius),
                     textured ? draw_kind::textured : draw_kind::plain, textures);
    } else {
        draw_prim_hemisphere(place, static_cast<float>(radius), axis, cap, textures);
    }
}

void draw_prim_disk(vec3 centre, ring_radii radii, blending blend) {
    draw_flat_ring(centre, radii, blend);
}

} // namespace zv
