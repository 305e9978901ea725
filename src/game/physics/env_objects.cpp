/*
 * Builds every defined object and hinge of the mod twice, once for each collision space, from a
 * single record in active_mod_world. The instances keep pointers to their records, so these must
 * stay in place while the instances live. Geoms, bodies and hinges belong to the engine, and
 * dropping the instances frees none of them. Both spaces list their moving bodies in the same
 * order, which lets state be copied by index, and only one space's bodies are enabled at a time.
 */
#include "game/physics/env_objects.h"

#include "base/checks.h"
#include "game/physics/bodies.h"

#include <ode/collision.h>

#include <array>
#include <optional>
#include <vector>

namespace zv {
namespace {

constexpr float env_joint_softness = 0.9f;

// The objects and joints of one collision space.
struct env_instances {
    // Indexed by the number of the record; a slot stays empty where nothing was made.
    std::array<std::optional<EnvObject>, max_env_objects> objects;
    std::array<std::optional<EnvJoint>, max_env_joints> joints;
    std::vector<dBodyID> moving_bodies;
};

// In the order of the enum's values, since instances_of uses the value as an index.
constexpr std::array both_spaces{collision_space::main, collision_space::ghost};
std::array<env_instances, both_spaces.size()> instances;

env_instances& instances_of(collision_space space) {
    return instances[static_cast<int>(space)];
}

collide_bits object_bits(const env_obj& record) {
    if (!record.moves()) {
        // With no mask, it is tested only against geoms whose mask names static objects.
        return {.category = collide_static_object};
    }
    return {collide_object, collide_everything_solid};
}

void create_object(int number) {
    const env_obj& record = active_mod_world.objects[number];
    // Both instances share this record, so a change to its friction or bounce reaches the match
    // and the preview alike.
    geom_info& info = add_geom_info(
        {.kind = geom_kind::object, .body = number, .friction = record.friction, .bounce = record.bounce});
    for (const collision_space space : both_spaces) {
        const EnvObject& object = instances_of(space).objects[number].emplace(space, record, info);
        if (object.body() != nullptr) {
            instances_of(space).moving_bodies.push_back(object.body());
        }
    }
}

void create_object_joint(int number) {
    const env_joint& record = active_mod_world.object_joints[number];
    // No geom gets this record here, but it takes an index, so leaving it out would shift the
    // index of each record made later.
    add_geom_info({.kind = geom_kind::object_joint, .body = number});
    for (const collision_space space : both_spaces) {
        const EnvObject* a = get_env_obj(record.object_a, space);
        const EnvObject* b = get_env_obj(record.object_b, space);
        // A hinge that names a missing object, or the same one twice, is left out, and
        // get_env_joint then gives null for it.
        if (a != nullptr && b != nullptr && a != b) {
            instances_of(space).joints[number].emplace(record, *a, *b);
        }
    }
}

template <typename Instance, std::size_t Count>
Instance* instance_at(std::array<std::optional<Instance>, Count>& table, int number) {
    // The index is checked before the table is read, so a number out of range and an empty slot
    // both give null.
    return is_index_of(number, table) && table[number] ? &*table[number] : nullptr;
}

} // namespace

EnvObject::EnvObject(collision_space space, const env_obj& record, geom_info& info)
    : record_(&record), geom_(create_geom({record.shape, record.sides})), force_(record.force) {
    add_geom(space, geom_, info, object_bits(record));
    if (record.moves()) {
        body_ = create_body();
        dGeomSetBody(geom_, body_);
    }
    // Comes last because ODE moves a body along with its geom only once the two are attached, and
    // the mass needs the body.
    reset();
}

void EnvObject::reset() {
    updatePosition();
    updateRotation();
    // The mass is spread over the geom's present shape. The sides themselves are not taken from
    // the record here; updateSides does that.
    setMass(record_->mass);
    if (body_ != nullptr) {
        bring_to_rest(body_);
    }
}

void EnvObject::updatePosition() {
    if (const dvec3 position = record_->pos; is_bounded(position)) {
        dGeomSetPosition(geom_, position.x, position.y, position.z);
    }
}

void EnvObject::updateRotation() {
    dGeomSetQuaternion(geom_, rotation_from_euler(record_->rot).data());
}

void EnvObject::updateSides() {
    // The mass and inertia stay those of the old shape until setMass is called.
    resize_geom(geom_, record_->sides);
}

void EnvObject::setMass(double total) {
    if (body_ != nullptr) {
        set_mass_by_total(body_, shape_of(geom_), total);
    }
}

void EnvObject::add_force() {
    if (body_ != nullptr) {
        // Replaces what was pending on the body rather than adding to it.
        set_body_force(body_, to_dvec3(force_));
    }
}

void EnvObject::clear_force() {
    force_ = {};
    // Sends the zero to the body at once, which also wipes a force still waiting for the next
    // step. The record's force is not taken up again.
    add_force();
}

void EnvObject::thrust(int frame) {
    if (body_ != nullptr && thrust_is_due(record_->thrust_period, frame)) {
        set_body_force(body_, to_dvec3(record_->thrust));
    }
}

EnvJoint::EnvJoint(const env_joint& record, const EnvObject& a, const EnvObject& b)
    : record_(&record), hinge_(create_hinge()), a_(a.body()), b_(b.body()) {
    set_hinge_stops(hinge_, record.range_lo, record.range_hi);
    set_hinge_motor(hinge_, {record.velocity, record.strength});
    set_hinge_softness(hinge_, env_joint_softness);
    reanchor();
}

dvec3 EnvJoint::anchor() const {
    // Two instances are never the same object, so equal bodies mean that both are null, that is,
    // static. Such a hinge is never attached, and the record answers in its place.
    return a_ != b_ ? hinge_anchor(hinge_) : to_dvec3(record_->anchor);
}

dvec3 EnvJoint::axis() const {
    return a_ != b_ ? hinge_axis(hinge_) : to_dvec3(record_->axis).normalized();
}

void EnvJoint::reanchor() {
    if (a_ != b_) {
        // The pose at this moment becomes the zero angle from which the stops are measured, so the
        // objects must already be where they belong.
        attach_hinge(hinge_, a_, b_, to_dvec3(record_->anchor), to_dvec3(record_->axis));
    }
}

void create_env_objects() {
    for (int number = 0; number < max_env_objects; ++number) {
        if (active_mod_world.objects[number].defined) {
            create_object(number);
        }
    }
    // Joints look up their objects by number, so all objects have to exist by now.
    for (int number = 0; number < max_env_joints; ++number) {
        if (active_mod_world.object_joints[number].defined) {
            create_object_joint(number);
        }
    }
    // ODE makes bodies enabled, so without this the ghosts' objects would move during the match.
    enable_env_objects(collision_space::main);
}

void destroy_env_objects() {
    instances = {};
}

EnvObject* get_env_obj(int number, collision_space space) {
    return instance_at(instances_of(space).objects, number);
}

EnvObject* get_ghost_env_obj(int number) {
    return get_env_obj(number, collision_space::ghost);
}

const EnvJoint* get_env_joint(int number, collision_space space) {
    return instance_at(instances_of(space).joints, number);
}

std::span<const dBodyID> moving_env_bodies(collision_space space) {
    return instances_of(space).moving_bodies;
}

void reset_env_objects() {
    for (env_instances& space : instances) {
        for (std::optional<EnvObject>& object : space.objects) {
            if (object) {
                object->reset();
                object->clear_force();
            }
        }
        // Waits until all objects of the space are back in place, or a hinge would take its zero
        // angle from a pose half reset.
        for (std::optional<EnvJoint>& joint : space.joints) {
            if (joint) {
                joint->reanchor();
            }
        }
    }
    enable_env_objects(collision_space::main);
}

void enable_env_objects(collision_space space) {
    for (const collision_space each : both_spaces) {
        for (dBodyID body : moving_env_bodies(each)) {
            set_body_enabled(body, each == space);
        }
    }
}

void copy_env_state_to_ghosts() {
    const std::span<const dBodyID> originals = moving_env_bodies(collision_space::main);
    const std::span<const dBodyID> copies = moving_env_bodies(collision_space::ghost);
    for (std::size_t i = 0; i < originals.size(); ++i) {
        // The lists match entry by entry, because create_object adds a body to both or to neither.
        copy_body_state(originals[i], copies[i]);
    }
}

} // namespace zv
