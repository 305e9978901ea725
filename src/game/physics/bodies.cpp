/*
 * Wraps ODE's bodies, hinges and masses in the game's own vector and rotation types. The setters
 * for pose, velocity, force and motor drop a value that fails its check and keep the old one,
 * because one bad number would spread through the solver to whatever is joined to the body. The
 * getters for position, velocity and mass give zeros for a null body; the other functions hand the
 * body straight to ODE.
 */
#include "game/physics/bodies.h"

#include "base/checks.h"

#include <ode/collision.h>
#include <ode/mass.h>
#include <ode/rotation.h>

#include <algorithm>
#include <numbers>

namespace zv {
namespace {

// A body that is lighter than this, beside ordinary ones, is more than the solver can take.
constexpr double min_mass = 1e-6;

// A capsule's mass is laid out along its y axis.
constexpr int capsule_mass_axis = 2;

// A box uses all three sides. A capsule takes x as its radius and y as its length, and any other
// kind counts as a sphere of radius x.
dMass mass_at_density(const geom_shape& shape, double density) {
    const dvec3 sides = sides_in_range(shape.sides);
    dMass mass;
    switch (shape.kind) {
    case shape_kind::box:
        dMassSetBox(&mass, density, sides.x, sides.y, sides.z);
        break;
    case shape_kind::capsule:
        dMassSetCapsule(&mass, density, capsule_mass_axis, sides.x, sides.y);
        break;
    default:
        dMassSetSphere(&mass, density, sides.x);
    }
    return mass;
}

} // namespace

dvec3 body_position(dBodyID body) {
    return body != nullptr ? dvec3::from(dBodyGetPosition(body)) : dvec3{};
}

dvec3 body_linear_vel(dBodyID body) {
    return body != nullptr ? dvec3::from(dBodyGetLinearVel(body)) : dvec3{};
}

dvec3 body_angular_vel(dBodyID body) {
    return body != nullptr ? dvec3::from(dBodyGetAngularVel(body)) : dvec3{};
}

double body_mass(dBodyID body) {
    if (body == nullptr) {
        return 0;
    }
    dMass mass;
    dBodyGetMass(body, &mass);
    return mass.mass;
}

dquat body_quaternion(dBodyID body) {
    return dquat::from(dBodyGetQuaternion(body));
}

mat34 body_rotation(dBodyID body) {
    mat34 rotation;
    // ODE keeps a rotation as three rows of four numbers, the fourth of each being padding.
    std::copy_n(dBodyGetRotation(body), rotation.size(), rotation.begin());
    return rotation;
}

dvec3 hinge_anchor(dJointID hinge) {
    dVector3 anchor{};
    dJointGetHingeAnchor(hinge, anchor);
    return dvec3::from(anchor);
}

dvec3 hinge_axis(dJointID hinge) {
    dVector3 axis{};
    dJointGetHingeAxis(hinge, axis);
    return dvec3::from(axis);
}

void attach_hinge(dJointID hinge, dBodyID first, dBodyID second, dvec3 anchor, dvec3 axis) {
    // ODE normalises the axis, which cannot be done with a zero vector, so x stands in for an
    // unusable one.
    if (!is_direction(axis)) {
        axis = {1, 0, 0};
    }
    attach_hinge(hinge, first, second, anchor);
    dJointSetHingeAxis(hinge, axis.x, axis.y, axis.z);
}

void attach_hinge(dJointID hinge, dBodyID first, dBodyID second, dvec3 anchor) {
    // The bodies have to be attached first: ODE stores the anchor, and likewise the axis, relative
    // to them.
    dJointAttach(hinge, first, second);
    dJointSetHingeAnchor(hinge, anchor.x, anchor.y, anchor.z);
}

void set_hinge_stops(dJointID hinge, double low, double high) {
    // ODE does not look at a pair of stops that are both out of reach, and so would never notice that the
    // hinge has left the stop it last lay against. No angle is less than this one.
    constexpr double least_angle = -std::numbers::pi;
    // Stops of -5 and 1 become -pi and 1. A pair that lies wholly at or below -pi is left as it
    // is.
    if (low < least_angle && high > least_angle) {
        low = least_angle;
    }
    dJointSetHingeParam(hinge, dParamLoStop, low);
    dJointSetHingeParam(hinge, dParamHiStop, high);
}

void set_hinge_softness(dJointID hinge, double softness) {
    constexpr float fudge_factor = 0.05f;
    constexpr float stop_erp = 0.1f;
    dJointSetHingeParam(hinge, dParamFudgeFactor, fudge_factor);
    // The error reduction is the share of an overshoot that is corrected in each step, here a
    // tenth. The softness below goes to the hinge both away from its stops and against them.
    dJointSetHingeParam(hinge, dParamStopERP, stop_erp);
    dJointSetHingeParam(hinge, dParamCFM, softness);
    dJointSetHingeParam(hinge, dParamStopCFM, softness);
}

hinge_motor motor_of(dJointID hinge) {
    return {dJointGetHingeParam(hinge, dParamVel), dJointGetHingeParam(hinge, dParamFMax)};
}

void set_hinge_motor(dJointID hinge, hinge_motor motor) {
    // Both values must pass or neither is written, so a new velocity is never paired with an old
    // force. A negative force becomes 0, which in ODE means no motor.
    if (is_bounded(motor.velocity) && is_bounded(motor.max_force)) {
        dJointSetHingeParam(hinge, dParamVel, motor.velocity);
        dJointSetHingeParam(hinge, dParamFMax, std::max(motor.max_force, 0.0));
    }
}

void set_body_position(dBodyID body, dvec3 position) {
    if (is_bounded(position)) {
        dBodySetPosition(body, position.x, position.y, position.z);
    }
}

void set_body_quaternion(dBodyID body, dquat rotation) {
    if (is_rotation(rotation)) {
        // ODE puts w first in a quaternion.
        const dQuaternion values{rotation.w, rotation.x, rotation.y, rotation.z};
        dBodySetQuaternion(body, values);
    }
}

void set_body_linear_vel(dBodyID body, dvec3 velocity) {
    if (is_bounded(velocity)) {
        dBodySetLinearVel(body, velocity.x, velocity.y, velocity.z);
    }
}

void set_body_angular_vel(dBodyID body, dvec3 velocity) {
    if (is_bounded(velocity)) {
        dBodySetAngularVel(body, velocity.x, velocity.y, velocity.z);
    }
}

// Replaces whatever force has gathered for the next step, where add_body_force adds to it.
void set_body_force(dBodyID body, dvec3 force) {
    if (is_bounded(force)) {
        dBodySetForce(body, force.x, force.y, force.z);
    }
}

bool add_body_force(dBodyID body, dvec3 force) {
    if (!is_bounded(force)) {
        return false;
    }
    dBodyAddForce(body, force.x, force.y, force.z);
    return true;
}

bool add_body_torque(dBodyID body, dvec3 torque) {
    if (!is_bounded(torque)) {
        return false;
    }
    dBodyAddTorque(body, torque.x, torque.y, torque.z);
    return true;
}

// Force and torque are cleared as well, since ODE gathers them until the next step and would set
// the body moving again.
void bring_to_rest(dBodyID body) {
    dBodySetLinearVel(body, 0, 0, 0);
    dBodySetAngularVel(body, 0, 0, 0);
    dBodySetForce(body, 0, 0, 0);
    dBodySetTorque(body, 0, 0, 0);
}

void copy_body_state(dBodyID from, dBodyID to) {
    // With the target at rest first, a velocity that fails its check leaves zero instead of the
    // old motion, and the forces are added to nothing.
    bring_to_rest(to);
    set_body_pose(to, pose_of(from));
    set_body_linear_vel(to, body_linear_vel(from));
    set_body_angular_vel(to, body_angular_vel(from));
    add_body_force(to, dvec3::from(dBodyGetForce(from)));
    add_body_torque(to, dvec3::from(dBodyGetTorque(from)));
}

// Body and geom are switched separately: a disabled body is not stepped but its geom can still be
// hit, while a disabled geom is left out of collision.
void set_body_enabled(dBodyID body, bool enabled) {
    if (enabled) {
        dBodyEnable(body);
    } else {
        dBodyDisable(body);
    }
}

void set_geom_enabled(dGeomID geom, bool enabled) {
    if (enabled) {
        dGeomEnable(geom);
    } else {
        dGeomDisable(geom);
    }
}

void set_mass_by_density(dBodyID body, const geom_shape& shape, double density) {
    // The mass at density 1 is the volume: a box of 1 by 2 by 3 at density 2 gives 6 * 2 = 12.
    // Going through the total also applies the limits there.
    set_mass_by_total(body, shape, mass_at_density(shape, 1).mass * density);
}

void set_mass_by_total(dBodyID body, const geom_shape& shape, double total) {
    dMass mass = mass_at_density(shape, 1);
    // The comparison is written this way round so that a NaN, for which it is false, ends up as
    // min_mass. dMassAdjust scales the inertia along with the mass, so the density of 1 above does
    // not matter.
    dMassAdjust(&mass, total >= min_mass ? std::min(total, max_magnitude) : min_mass);
    dBodySetMass(body, &mass);
}

dquat combined_rotation(dquat first, dquat second) {
    dQuaternion product;
    // In a quaternion product the right-hand factor acts first, hence the swapped order.
    dQMultiply0(product, second.data(), first.data());
    return dquat::from(product);
}

dvec3 rotated(dvec3 v, dquat rotation) {
    const dvec3 axis{rotation.x, rotation.y, rotation.z};
    // Short form of turning a vector by a quaternion, right only for one of unit length. A quarter
    // turn about z has z and w near 0.7071; for (1, 0, 0) the doubled cross product is (-1, 1, 0),
    // and the sum is (0, 1, 0).
    return v + 2.0 * cross(axis, cross(axis, v) + rotation.w * v);
}

dquat rotation_from_euler(dvec3 angles) {
    if (!is_bounded(angles)) {
        return {};
    }
    dMatrix3 matrix;
    // ODE builds Euler rotations as matrices, so the quaternion is taken from one.
    dRFromEulerAngles(matrix, angles.x, angles.y, angles.z);
    dQuaternion rotation;
    dQfromR(rotation, matrix);
    return dquat::from(rotation);
}

body_pose pose_of(dBodyID body) {
    return {body_position(body), body_quaternion(body)};
}

// Each half is checked by itself, so a pose with an unusable rotation still moves the body.
void set_body_pose(dBodyID body, const body_pose& pose) {
    set_body_position(body, pose.position);
    set_body_quaternion(body, pose.rotation);
}

void set_body_poses(std::span<const dBodyID> bodies, std::span<const body_pose> poses) {
    // The bodies set the count: there must be at least as many poses, and further ones are
    // ignored.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        set_body_pose(bodies[i], poses[i]);
    }
}

} // namespace zv
