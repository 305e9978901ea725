// The shapes that the whole scene is made of, in the draw colour. They are queued while the shader path is
// active and drawn at once otherwise.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "render/fixed/flat_shapes.h"
#include "render/shaded/draw_list.h"

namespace zv {

// A place and a turn as the physics engine has them: the rotation is three rows of four, the last unused.
struct physics_pose {
    dvec3 position;
    mat34 rotation{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

void draw_prim_box_d(const physics_pose& pose, const dvec3& sides, draw_kind kind = draw_kind::plain,
                     const surface_textures& textures = {});
void draw_prim_sphere_d(const physics_pose& pose, double radius, draw_kind kind = draw_kind::plain,
                        const surface_textures& textures = {});
// Along z. The length is that between the centres of the two caps.
void draw_prim_capsule_d(const physics_pose& pose, double length, double radius,
                         draw_kind kind = draw_kind::plain, const surface_textures& textures = {});

// Whether the cut face of a hemisphere is closed with a disc.
enum class hemisphere_cap { open, closed };

// The half of a joint that shows which way it turns about the axis, which lies along x, y or z.
void draw_prim_hemisphere_d(const physics_pose& pose, double radius, vec3 axis, hemisphere_cap cap,
                            const surface_textures& textures = {});

// While it lives, the fixed path draws floor shadows one after another in one state, and lights the rims of
// opaque solids together after their surfaces. That spares switching GL state for each shape; the picture
// stays the same. The shader path, which queues its shapes, is not affected.
class solid_batch {
public:
    solid_batch();
    ~solid_batch();
    solid_batch(const solid_batch&) = delete;
    solid_batch& operator=(const solid_batch&) = delete;
};

// A whole level ring.
void draw_prim_disk(vec3 centre, ring_radii radii, blending blend = blending::normal);

} // namespace zv
