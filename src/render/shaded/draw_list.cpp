/*
 * Turns each queued shape into records for the shaded passes. A shadow becomes occluder spheres
 * only, while a plain or textured shape becomes a draw item and, if it is an opaque sphere, box or
 * capsule, also raytrace records. The colour is taken from draw_color at the moment of queuing, so
 * it has to be set before the call. The three lists fill independently and are emptied together by
 * clear_draw_lists.
 */
#include "render/shaded/draw_list.h"

#include "base/format.h"
#include "render/draw_color.h"
#include "render/shaded/bounded_list.h"
#include "render/shaded/meshes/primitive_meshes.h"

#include <cmath>

namespace zv {

namespace {

bounded_list<draw_item, max_queued> items;
bounded_list<occluder_sphere, max_queued> occluders;
bounded_list<raytrace_record, max_queued> raytrace_records;

// A ray's spheres are a little smaller than the drawn ones, whose facets lie inside the true surface.
constexpr float raytraced_sphere_scale = 0.99f;
// For half sizes of 1 this gives about 1.39, between the face at 1 and the corner at 1.73.
constexpr float box_inner_radius_scale = 0.8f;
constexpr float hemisphere_occluder_scale = 0.7f;
// Along the axis from the middle, in lengths.
constexpr std::array capsule_occluder_places{0.4f, -0.2f};

// Leaves out discs, which the queue functions therefore ignore without a message.
bool is_visible(draw_kind kind) {
    return kind == draw_kind::plain || kind == draw_kind::textured;
}

// The part that spheres, capsules and hemispheres share. low_mesh stays null here, and
// queue_sphere and queue_capsule fill it in. The item points at the meshes rather than copying
// them, so they must outlast the queue.
draw_item round_item(const primitive_pose& pose, float radius, const detail_levels& meshes) {
    return {.position = pose.position,
            .scaled_rotation = pose.rotation.scaled(radius),
            .inner_radius = radius,
            .medium_mesh = &meshes[detail_medium],
            .high_mesh = &meshes[detail_high]};
}

// Whether the shape was queued and is opaque, so that rays are to meet it too.
bool add_item(draw_item item, draw_kind kind, const surface_textures& textures) {
    item.color = draw_color;
    item.textured = kind == draw_kind::textured;
    item.textures = textures;
    if (items.push(item) == nullptr) {
        print_error("Error: Maximum number of objects drawn already\n");
        return false;
    }
    // A translucent item is queued all the same; false only keeps it out of the raytrace list.
    return !item.translucent();
}

void add_raytrace_primitive(raytrace_record record) {
    record.color = draw_color.rgb();
    // A full list drops the record silently, and the shape is still drawn. One capsule takes three
    // records, so this list can fill before the items do.
    raytrace_records.push(record);
}

void add_raytrace_sphere(vec3 centre, float radius) {
    add_raytrace_primitive(
        {.centre = centre, .bounding_radius = radius, .radius = radius * raytraced_sphere_scale});
}

void add_raytrace_box(const primitive_pose& pose, vec3 half_sizes) {
    raytrace_record box{
        .type = item_shape::box, .centre = pose.position, .bounding_radius = vec_length(half_sizes)};
    for (int axis = 0; axis < 3; ++axis) {
        // Normalized so that the plane's distance is a true length even if the rotation carries
        // some scale.
        const vec3 normal = pose.rotation.column(axis).normalized();
        // Each axis gives two opposite half spaces. A half size of 1 around x = 3 gives x <= 4 and
        // -x <= -2, which leaves 2 to 4.
        box.planes[2 * axis] = {normal, half_sizes[axis] + dot(normal, pose.position)};
        box.planes[2 * axis + 1] = {-normal, half_sizes[axis] - dot(normal, pose.position)};
    }
    add_raytrace_primitive(box);
}

// The cylinder and its two caps.
void add_raytrace_capsule(vec3 centre, vec3 axis, float half_length, float radius) {
    // The bounding radius reaches the rim of the open tube, not the tips of the caps, because the
    // caps follow as spheres with bounds of their own.
    add_raytrace_primitive({.type = item_shape::capsule,
                            .centre = centre,
                            .bounding_radius = std::hypot(radius, half_length),
                            .radius = radius,
                            .axis = axis,
                            .half_length = half_length});
    add_raytrace_sphere(centre + axis * half_length, radius);
    add_raytrace_sphere(centre - axis * half_length, radius);
}

Matrix3 with_scaled_columns(Matrix3 matrix, vec3 scales) {
    for (std::size_t i = 0; i < matrix.m.size(); ++i) {
        // The values lie row by row, so i % 3 is the column. Scaling columns sizes the shape along
        // its own axes, before the rotation turns it.
        matrix.m[i] *= scales[i % 3];
    }
    return matrix;
}

} // namespace

void queue_sphere(const primitive_pose& pose, float radius, draw_kind kind,
                  const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        occluders.push({pose.position, radius});
    } else if (is_visible(kind)) {
        draw_item sphere = round_item(pose, radius, primitive_meshes.sphere_meshes);
        sphere.low_mesh = &primitive_meshes.sphere_meshes[detail_low];
        if (add_item(sphere, kind, textures)) {
            add_raytrace_sphere(pose.position, radius);
        }
    }
}

void queue_box(const primitive_pose& pose, vec3 half_sizes, draw_kind kind,
               const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        const float mean_root =
            (std::sqrt(half_sizes.x) + std::sqrt(half_sizes.y) + std::sqrt(half_sizes.z)) / 3;
        // The squared mean of the roots favours the short sides: half sizes of 4, 1 and 1 give
        // about 1.78 where the plain mean is 2. The half sizes must not be negative.
        occluders.push({pose.position, mean_root * mean_root});
    } else if (is_visible(kind)) {
        const draw_item box{.position = pose.position,
                            .scaled_rotation = with_scaled_columns(pose.rotation, half_sizes),
                            .shape = item_shape::box,
                            .inner_radius = box_inner_radius_scale * vec_length(half_sizes),
                            .low_mesh = &primitive_meshes.fine_box_mesh_pair,
                            .medium_mesh = &primitive_meshes.box_mesh_pair,
                            .high_mesh = &primitive_meshes.box_mesh_pair};
        if (add_item(box, kind, textures)) {
            add_raytrace_box(pose, half_sizes);
        }
    }
}

void queue_capsule(const primitive_pose& pose, float length, float radius, draw_kind kind,
                   const surface_textures& textures) {
    const vec3 axis = pose.rotation.column(2);
    if (kind == draw_kind::shadow) {
        // A capsule of length 2 gets its spheres at 0.8 and -0.4 along the axis, both with the
        // full radius.
        for (const float place : capsule_occluder_places) {
            occluders.push({pose.position + axis * (place * length), radius});
        }
    } else if (is_visible(kind)) {
        draw_item capsule = round_item(pose, radius, primitive_meshes.capsule_meshes);
        capsule.shape = item_shape::capsule;
        // Half the length in radii, less the 1 that the mesh already has: length 4 and radius 1
        // give 1. A capsule shorter than its diameter between cap centres gets a negative stretch
        // that pulls the halves together. Radius 0 is caught before the division.
        capsule.stretch = radius == 0 ? 0 : length / radius * 0.5f - 1;
        capsule.low_mesh = &primitive_meshes.capsule_meshes[detail_lowest];
        if (add_item(capsule, kind, textures)) {
            add_raytrace_capsule(pose.position, axis.normalized(), length / 2, radius);
        }
    }
}

void queue_object(const Matrix3& turned, const primitive_pose& pose, float radius, draw_kind kind,
                  const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        occluders.push({pose.position, radius * hemisphere_occluder_scale});
    } else if (is_visible(kind)) {
        draw_item hemisphere =
            round_item({turned, pose.position}, radius, primitive_meshes.hemisphere_meshes);
        // The mesh turns with `turned` but the texture with the pose, so the pole can move while
        // the picture stays in place.
        hemisphere.texture_rotation = pose.rotation;
        hemisphere.generated_coordinates = true;
        // The result is not used: a hemisphere adds no raytrace record, even when it is opaque.
        add_item(hemisphere, kind, textures);
    }
}

std::span<const draw_item> draw_list() {
    return items.entries();
}

std::span<const occluder_sphere> occluder_list() {
    return occluders.entries();
}

std::span<const raytrace_record> raytrace_list() {
    return raytrace_records.entries();
}

// Only the counts are reset, so spans handed out earlier must not be read once new shapes are
// queued.
void clear_draw_lists() {
    items.clear();
    occluders.clear();
    raytrace_records.clear();
}

} // namespace zv
