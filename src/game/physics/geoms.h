// Collision shapes: whom each belongs to, and its form and pose.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "game/state/anatomy.h"
#include "game/state/templates.h"

#include <ode/common.h>

#include <optional>

namespace zv {

enum class geom_kind { body = 0, joint = 1, object = 2, object_joint = 3, blood = 4, ground = 5 };

// What a geom stands for.
struct geom_info {
    geom_kind kind = geom_kind::ground;
    int player = no_player; // the slot, for bodies and joints
    int body = no_body;     // the body, the one carrying a joint, or the number of an object or a drop
    int joint = no_joint;   // the joint, or the one that a body belongs to
    int part = no_part;
    double friction = 0;
    double bounce = 0;
    int index = 0; // in the order of creation
};

// The record of any geom of the world.
geom_info& info_of(dGeomID geom);

struct geom_shape {
    shape_kind kind = shape_kind::sphere;
    dvec3 sides; // sphere: radius, 0, 0; capsule: radius, length, 0
};

// Whether every measure that the shape uses is one that the physics can take.
bool is_sound_shape(const geom_shape& shape);

// The nearest measures that the physics can take.
dvec3 sides_in_range(dvec3 sides);

geom_shape shape_of(dGeomID geom);

// Where a geom is in the world, and how it is turned (in ODE's layout).
dvec3 geom_world_pos(dGeomID geom);
mat34 geom_world_rotation(dGeomID geom);

// A new geom that belongs to the caller. Measures that are too small or too large are brought in range.
dGeomID create_geom(const geom_shape& shape);

// Gives a geom new measures, brought in range likewise.
void resize_geom(dGeomID geom, dvec3 sides);

// Lays the picking ray; false when the two points give it no direction.
bool aim_pick_ray(dvec3 from, dvec3 toward);

// The squared distance from the picking ray's start to where it meets the geom, if it does.
std::optional<double> geom_contact_dist2(dGeomID geom);

} // namespace zv
