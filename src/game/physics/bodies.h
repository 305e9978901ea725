// Reading and setting the state of ODE's bodies and hinges.
#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "game/physics/geoms.h"
#include "game/state/body_states.h"

#include <ode/objects.h>

#include <span>

namespace zv {

// These four give zero for a null body, which is what a static geom has.
dvec3 body_position(dBodyID body);
dvec3 body_linear_vel(dBodyID body);
dvec3 body_angular_vel(dBodyID body);
double body_mass(dBodyID body);

dquat body_quaternion(dBodyID body);
mat34 body_rotation(dBodyID body);

// In world coordinates. A hinge that has been torn off has neither.
dvec3 hinge_anchor(dJointID hinge);
dvec3 hinge_axis(dJointID hinge);

// Ties two bodies together as they lie now, which becomes the hinge's zero angle. A null body is the
// world; an axis without direction becomes the x axis.
void attach_hinge(dJointID hinge, dBodyID first, dBodyID second, dvec3 anchor, dvec3 axis);

// The same with the hinge's own axis: the first body's x axis as it lies now.
void attach_hinge(dJointID hinge, dBodyID first, dBodyID second, dvec3 anchor);

void set_hinge_stops(dJointID hinge, double low, double high);

// How far a hinge's motor and stops give way under load.
void set_hinge_softness(dJointID hinge, double softness);

struct hinge_motor {
    double velocity = 0;
    double max_force = 0;
};

hinge_motor motor_of(dJointID hinge);
void set_hinge_motor(dJointID hinge, hinge_motor motor);

// The setters leave the body as it is when given a value that the physics cannot take.
void set_body_position(dBodyID body, dvec3 position);
void set_body_quaternion(dBodyID body, dquat rotation);
void set_body_linear_vel(dBodyID body, dvec3 velocity);
void set_body_angular_vel(dBodyID body, dvec3 velocity);

// Replaces the force that will act on the body in the next step.
void set_body_force(dBodyID body, dvec3 force);

// Adds to the force or the torque of the next step; false when the physics cannot take it.
bool add_body_force(dBodyID body, dvec3 force);
bool add_body_torque(dBodyID body, dvec3 torque);

// Takes away a body's velocities, force and torque.
void bring_to_rest(dBodyID body);

// Copies pose, velocities, force and torque.
void copy_body_state(dBodyID from, dBodyID to);

void set_body_enabled(dBodyID body, bool enabled);
void set_geom_enabled(dGeomID geom, bool enabled);

// Gives a body the mass of a shape, from its density or from its total.
void set_mass_by_density(dBodyID body, const geom_shape& shape, double density);
void set_mass_by_total(dBodyID body, const geom_shape& shape, double total);

// The rotation `second` applied after `first`.
dquat combined_rotation(dquat first, dquat second);

dvec3 rotated(dvec3 v, dquat rotation);

// The rotation by three Euler angles in radians.
dquat rotation_from_euler(dvec3 angles);

body_pose pose_of(dBodyID body);
void set_body_pose(dBodyID body, const body_pose& pose);

// Gives each of the bodies the pose with the same index.
void set_body_poses(std::span<const dBodyID> bodies, std::span<const body_pose> poses);

// Fills one entry for each of the bodies.
template <int Count>
void read_body_states(std::span<const dBodyID> bodies, body_states<Count>& states) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        states.pos[i] = body_position(bodies[i]);
        states.quat[i] = body_quaternion(bodies[i]);
        states.linvel[i] = body_linear_vel(bodies[i]);
        states.angvel[i] = body_angular_vel(bodies[i]);
    }
}

// Sets on each of the bodies what `state_bits` says its entry holds.
template <int Count>
void write_body_states(std::span<const dBodyID> bodies, const body_states<Count>& states,
                       int state_bits = state_bits_bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if ((state_bits & state_bit_pos) != 0) {
            set_body_position(bodies[i], states.pos[i]);
        }
        if ((state_bits & state_bit_quat) != 0) {
            set_body_quaternion(bodies[i], states.quat[i]);
        }
        if ((state_bits & state_bit_linvel) != 0) {
            set_body_linear_vel(bodies[i], states.linvel[i]);
        }
        if ((state_bits & state_bit_angvel) != 0) {
            set_body_angular_vel(bodies[i], states.angvel[i]);
        }
    }
}

} // namespace zv
