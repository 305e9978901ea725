/*
 * Checks a value, writes it to the stored description and, but for a body's rotation, then changes
 * the live bodies, geoms or hinges. Fighter edits go through template_of, object edits to
 * active_mod_world.objects. For sides and for an object's placement the record must be written
 * first, as the calls that refresh the live parts are not handed the new value. Each check comes
 * before the first write, so a refusal leaves nothing half changed.
 */
#include "game/physics/world_edit.h"

#include "base/checks.h"
#include "game/fighter/ragdoll.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/world_state.h"

#include <ode/collision.h>

namespace zv {
namespace {

// The mod that a match claims to be played in once a script has reshaped its fighters.
constexpr std::string_view edited_mod_name = "custom_creation";

void update_both(int object, void (EnvObject::*update)()) {
    (get_env_obj(object)->*update)();
    (get_ghost_env_obj(object)->*update)();
}

// Goes through float and back, so the result is a value that a float holds exactly: 0.1 becomes
// about 0.100000001.
dvec3 in_single_precision(dvec3 v) {
    return to_dvec3(to_vec3(v));
}

} // namespace

bool edit_joint_radius(player& who, int joint, double radius) {
    if (!is_positive_size(radius)) {
        return false;
    }
    template_of(who).joints[joint].radius = static_cast<float>(radius);
    resize_geom(who.joint_geoms[joint], {radius});
    current_rules.mod = edited_mod_name;
    return true;
}

bool edit_joint_pos(player& who, int joint, dvec3 position) {
    if (!is_bounded(position)) {
        return false;
    }
    const double carrier_y = body_position(who.bodies[joint_carrier(joint)]).y;
    template_of(who).joints[joint].anchor = to_vec3(position + dvec3{0, carrier_y, 0});
    dGeomSetOffsetWorldPosition(who.joint_geoms[joint], position.x, position.y, position.z);
    who.sphere_shift[joint] = {};
    dJointSetHingeAnchor(who.hinges[joint], position.x, position.y, position.z);
    return true;
}

bool edit_body_pos(player& who, int body, dvec3 position) {
    if (!is_bounded(position)) {
        return false;
    }
    template_of(who).bodies[body].pos = to_vec3(position);
    set_body_position(who.bodies[body], position);
    return true;
}

bool edit_body_sides(player& who, int body, dvec3 sides) {
    body_template& row = template_of(who).bodies[body];
    // The sides are tested together with the shape that the row already has, since whether they
    // are sound depends on both.
    if (!is_bounded(sides) || !is_sound_shape({row.shape, sides})) {
        return false;
    }
    row.sides = to_vec3(sides);
    apply_body_sides(who, body, body_size::normal);
    apply_body_sides(ghosts()[fighter_of(who)], body, body_size::normal);
    return true;
}

bool edit_body_rotation(player& who, int body, dvec3 angles) {
    if (!is_bounded(angles)) {
        return false;
    }
    // Angles for the groin are accepted but not stored. The result is still true, as the value
    // itself was in range.
    if (body != body_groin) {
        template_of(who).bodies[body].rot = to_vec3(angles);
    }
    return true;
}

bool edit_object_pos(int object, dvec3 position) {
    if (!is_bounded(position)) {
        return false;
    }
    active_mod_world.objects[object].pos = in_single_precision(position);
    update_both(object, &EnvObject::updatePosition);
    return true;
}

bool edit_object_sides(int object, dvec3 sides) {
    env_obj& record = active_mod_world.objects[object];
    if (!is_bounded(sides) || !is_sound_shape({record.shape, sides})) {
        return false;
    }
    record.sides = sides;
    update_both(object, &EnvObject::updateSides);
    return true;
}

bool edit_object_rot(int object, dvec3 angles) {
    if (!is_bounded(angles)) {
        return false;
    }
    active_mod_world.objects[object].rot = angles;
    update_both(object, &EnvObject::updateRotation);
    return true;
}

bool edit_object_force(int object, dvec3 force) {
    if (!is_bounded(force)) {
        return false;
    }
    active_mod_world.objects[object].force = to_vec3(force);
    for (const EnvObject* instance : {get_env_obj(object), get_ghost_env_obj(object)}) {
        // An object without a body has nothing to push, so its force stays in the record only.
        if (instance->body() != nullptr) {
            add_body_force(instance->body(), force);
        }
    }
    return true;
}

bool edit_object_bounce(int object, double bounce) {
    if (!is_bounded(bounce)) {
        return false;
    }
    // Giving one object its own bounce switches own_surfaces on for the whole description, not
    // just for this object.
    active_mod_world.own_surfaces = true;
    active_mod_world.objects[object].bounce = bounce;
    info_of(get_env_obj(object)->geom()).bounce = bounce;
    return true;
}

bool edit_object_mass(int object, double mass) {
    if (!is_positive_size(mass)) {
        return false;
    }
    // For an object without a body neither the record nor the live objects change, yet the result
    // is true: false is kept for a mass that is not acceptable in itself.
    if (get_env_obj(object)->body() != nullptr) {
        active_mod_world.objects[object].mass = mass;
        get_env_obj(object)->setMass(mass);
        get_ghost_env_obj(object)->setMass(mass);
    }
    return true;
}

} // namespace zv
