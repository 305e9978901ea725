// The shapes of one frame, queued in the draw colour for the shaded passes.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"

#include <array>
#include <cstddef>
#include <span>

namespace zv {

class texture;
struct mesh_pair;

// How a shape is drawn. On the shader path a shadow is a soft one, and a disc is not drawn.
enum class draw_kind { plain = 1, shadow = 4, textured = 8, disc = 32 };

struct primitive_pose {
    Matrix3 rotation;
    vec3 position;
};

// Each of them counts only while it is loaded.
struct surface_textures {
    const texture* color = nullptr;
    const texture* bump = nullptr;
};

void queue_sphere(const primitive_pose& pose, float radius, draw_kind kind,
                  const surface_textures& textures = {});
void queue_box(const primitive_pose& pose, vec3 half_sizes, draw_kind kind,
               const surface_textures& textures = {});
// Along z. The length is that between the centres of the two caps.
void queue_capsule(const primitive_pose& pose, float length, float radius, draw_kind kind,
                   const surface_textures& textures = {});
// A hemisphere whose pole is the z axis of `turned`, while its textures stay put in the frame of `pose`.
void queue_object(const Matrix3& turned, const primitive_pose& pose, float radius, draw_kind kind,
                  const surface_textures& textures = {});

enum class item_shape { sphere, capsule, box };

// A unit mesh with its place in the world and its surface.
struct draw_item {
    vec3 position;
    // The rotation with its columns scaled by the size of the shape.
    Matrix3 scaled_rotation;
    // Of the frame in which generated texture coordinates are laid out.
    Matrix3 texture_rotation;
    rgba color;
    bool textured = false;
    // Whether the texture is wrapped around the shape as around a globe, whatever the mesh says.
    bool generated_coordinates = false;
    // How far each half of a capsule moves away from the middle, in radii.
    float stretch = 0;
    item_shape shape = item_shape::sphere;
    float inner_radius = 0;
    // For other objects to reflect; a hemisphere has none.
    const mesh_pair* low_mesh = nullptr;
    // For the floor to reflect, and for shadows.
    const mesh_pair* medium_mesh = nullptr;
    const mesh_pair* high_mesh = nullptr;
    surface_textures textures;

    bool translucent() const { return color.a != 1; }
};

// Darkens the surfaces near it.
struct occluder_sphere {
    vec3 centre;
    float radius = 0;
};

// The points p with dot(normal, p) <= distance.
struct half_space {
    vec3 normal;
    float distance = 0;
};

// An opaque shape as a ray meets it.
struct raytrace_record {
    item_shape type = item_shape::sphere;
    vec3 color;
    vec3 centre;
    float bounding_radius = 0;
    // Of a sphere or a capsule.
    float radius = 0;
    // Of a capsule.
    vec3 axis;
    float half_length = 0;
    // Of a box.
    std::array<half_space, 6> planes;
};

// What each list has room for.
inline constexpr std::size_t max_queued = 512;

// What has been queued in this frame.
std::span<const draw_item> draw_list();
std::span<const occluder_sphere> occluder_list();
std::span<const raytrace_record> raytrace_list();

void clear_draw_lists();

} // namespace zv
