/*
 * Turns shape descriptions into ODE geoms and back, and holds the one ray used for picking. Sizes
 * are brought in range on the way in, both when a geom is made and when it is resized. Picking
 * takes two calls: aim_pick_ray lays the ray, and geom_contact_dist2 then tests one geom after
 * another against it.
 */
#include "game/physics/geoms.h"

#include "base/checks.h"

#include <ode/collision.h>

#include <algorithm>
#include <memory>

namespace zv {
namespace {

constexpr double pick_ray_length = 100;

double side_in_range(double side) {
    // Written so that NaN fails the comparison and becomes min_size, as zero and negative sides
    // do; std::clamp would let NaN through.
    return side >= min_size ? std::min(side, max_magnitude) : min_size;
}

dGeomID ray_geom() {
    // Made on first use, which must come after ODE has started. It is in no space's list, so
    // collide_space does not see it and it outlives the world.
    static const std::unique_ptr<dxGeom, decltype(&dGeomDestroy)> ray(dCreateRay(nullptr, pick_ray_length),
                                                                      dGeomDestroy);
    return ray.get();
}

} // namespace

geom_info& info_of(dGeomID geom) {
    // Needs a geom that went through add_geom; one fresh from create_geom has no record yet.
    return *static_cast<geom_info*>(dGeomGetData(geom));
}

bool is_sound_shape(const geom_shape& shape) {
    return is_positive_size(shape.sides.x) &&
           (shape.kind == shape_kind::sphere || is_positive_size(shape.sides.y)) &&
           (shape.kind != shape_kind::box || is_positive_size(shape.sides.z));
}

dvec3 sides_in_range(dvec3 sides) {
    return {side_in_range(sides.x), side_in_range(sides.y), side_in_range(sides.z)};
}

geom_shape shape_of(dGeomID geom) {
    if (dGeomGetClass(geom) == dBoxClass) {
        dVector3 lengths;
        dGeomBoxGetLengths(geom, lengths);
        return {shape_kind::box, dvec3::from(lengths)};
    }
    if (dGeomGetClass(geom) == dCapsuleClass) {
        geom_shape shape{shape_kind::capsule};
        dGeomCapsuleGetParams(geom, &shape.sides.x, &shape.sides.y);
        return shape;
    }
    // Any other class is read as a sphere, so a plane or a ray must not be passed.
    return {shape_kind::sphere, {dGeomSphereGetRadius(geom), 0, 0}};
}

dvec3 geom_world_pos(dGeomID geom) {
    return dvec3::from(dGeomGetPosition(geom));
}

mat34 geom_world_rotation(dGeomID geom) {
    mat34 rotation;
    // ODE stores three rows of four values, the fourth being padding.
    std::copy_n(dGeomGetRotation(geom), rotation.size(), rotation.begin());
    return rotation;
}

dGeomID create_geom(const geom_shape& shape) {
    const dvec3 sides = sides_in_range(shape.sides);
    switch (shape.kind) {
    case shape_kind::box:
        return dCreateBox(nullptr, sides.x, sides.y, sides.z);
    case shape_kind::capsule:
        return dCreateCapsule(nullptr, sides.x, sides.y);
    default:
        return dCreateSphere(nullptr, sides.x);
    }
}

void resize_geom(dGeomID geom, dvec3 sides) {
    sides = sides_in_range(sides);
    switch (dGeomGetClass(geom)) {
    case dBoxClass:
        dGeomBoxSetLengths(geom, sides.x, sides.y, sides.z);
        break;
    case dCapsuleClass:
        dGeomCapsuleSetParams(geom, sides.x, sides.y);
        break;
    default:
        dGeomSphereSetRadius(geom, sides.x);
    }
}

bool aim_pick_ray(dvec3 from, dvec3 toward) {
    const dvec3 direction = toward - from;
    if (!is_bounded(from) || !is_direction(direction)) {
        // The ray stays where it was last aimed, so hits tested after a failure would belong to
        // the old aim.
        return false;
    }
    dGeomRaySet(ray_geom(), from.x, from.y, from.z, direction.x, direction.y, direction.z);
    return true;
}

std::optional<double> geom_contact_dist2(dGeomID geom) {
    dContactGeom contact;
    if (dCollide(ray_geom(), geom, 1, &contact, sizeof contact) == 0) {
        return std::nullopt;
    }
    // A ray's position is its starting point. A start at the origin and a hit at (3, 4, 0) give
    // 25, which is enough to find the nearest geom without a square root.
    return vec_length_sq(dvec3::from(contact.pos) - geom_world_pos(ray_geom()));
}

} // namespace zv
