/*
 * Draws the fighters' physics shapes in three passes over the same geoms: shadows, lit surfaces
 * and rim light. Each pass sets its GL state first, then hands a function for one geom to a shared
 * walk over both kinds of geom. The shadow pass reuses the lit shape's drawing under a further
 * matrix, so each of these functions must leave the matrix stack as it found it.
 */
#include "bench/bare_shapes.h"

#include "game/physics/geoms.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/resources.h"
#include "render/fixed/solids.h"
#include "render/fixed/transforms.h"
#include "render/frame.h"
#include "render/view.h"

#include <algorithm>

namespace zv::bench {
namespace {

void for_each_geom(void (*draw)(dGeomID)) {
    for (const player& who : fighters()) {
        std::ranges::for_each(who.body_geoms, draw);
        std::ranges::for_each(who.joint_geoms, draw);
    }
}

// A head wears a face, and so is the finer sphere.
bool is_head(dGeomID geom) {
    return info_of(geom).part == body_head;
}

void draw_shape(dGeomID geom) {
    const geom_shape shape = shape_of(geom);
    const vec3 sides = to_vec3(shape.sides);
    push_body_transform(to_vec3(geom_world_pos(geom)),
                        rotation_from_rows_of_four(geom_world_rotation(geom).data()));
    // A capsule passes y before x, and any kind that is neither box nor capsule is drawn as a
    // sphere sized by x alone.
    if (shape.kind == shape_kind::box) {
        draw_box_quads(sides);
    } else if (shape.kind == shape_kind::capsule) {
        draw_capsule_lists(sides.y, sides.x);
    } else {
        draw_list_scaled(is_head(geom) ? fixed_resources.uv_sphere_list : fixed_resources.icosphere_list,
                         sides.x);
    }
    glPopMatrix();
}

void draw_shadow(dGeomID geom) {
    const geom_shape shape = shape_of(geom);
    if (shape.kind == shape_kind::sphere) {
        draw_sphere_shadow(to_vec3(geom_world_pos(geom)), static_cast<float>(shape.sides.x));
    } else {
        // Two matrices are stacked here: draw_shape pops its own body transform, and the
        // glPopMatrix below removes the shadow's.
        push_planar_shadow();
        draw_shape(geom);
        glPopMatrix();
    }
}

} // namespace

void draw_bare_shapes() {
    begin_frame();
    begin_planar_shadow();
    for_each_geom(draw_shadow);
    end_planar_shadow();

    const attribute_scope switches(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    set_material_shiny({1, 1, 1, 1});
    for_each_geom(draw_shape);

    // The direction runs from target to eye: eye (0, -3, 1) and target (0, 0, 1) give (0, -1, 0).
    begin_rim_light((view.eye - view.target).normalized());
    enable_texture(fixed_resources.texgen_texture.name());
    for_each_geom(draw_shape);
    end_rim_light();
}

} // namespace zv::bench
