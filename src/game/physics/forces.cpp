/*
 * Works out the pushes, thrusts and air drag on bodies and leaves them pending for the next step.
 * Pushes and thrusts replace a body's pending force, while drag adds to it, so a thrust applied
 * after clamp_velocities would wipe out that frame's linear drag. During a preview, thrust goes to
 * the ghosts and their objects instead of those of the match.
 */
#include "game/physics/forces.h"

#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/file_precision.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double max_spin = 150;
constexpr double linear_drag = 0.001;
constexpr double angular_drag = 0.00001;

// Beyond the first speed a body is dragged as if it had only the second.
constexpr double drag_speed_limit = 100;
constexpr double drag_speed_beyond = 10;

void body_air_drag(dBodyID body, dvec3 velocity, dvec3 spin) {
    const double mass = body_mass(body);
    // Cubing keeps the sign, so the torque opposes the spin on each axis. It hardly matters at low
    // spin: for each unit of mass, a spin of 10 gives 0.01 and one of 100 gives 10.
    const dvec3 spin_cubed{spin.x * spin.x * spin.x, spin.y * spin.y * spin.y, spin.z * spin.z * spin.z};
    // Scaled by mass, so heavy and light bodies lose speed at the same rate.
    add_body_force(body, velocity * (-linear_drag * mass));
    add_body_torque(body, spin_cubed * (-angular_drag * mass));
}

void clamp_velocity(dBodyID body) {
    const dvec3 spin = body_angular_vel(body);
    dvec3 capped_spin;
    // A local copy that serves only to work out the drag; the body keeps its real speed. At -150
    // along an axis it is dragged as if at -10, and at exactly 100 still as at 100.
    dvec3 velocity = body_linear_vel(body);
    for (int axis = 0; axis < 3; ++axis) {
        capped_spin[axis] = std::clamp(spin[axis], -max_spin, max_spin);
        if (std::abs(velocity[axis]) > drag_speed_limit) {
            velocity[axis] = std::copysign(drag_speed_beyond, velocity[axis]);
        }
    }
    // An exact comparison works, since clamp returns a value within the range unchanged.
    if (capped_spin == spin) {
        body_air_drag(body, velocity, spin);
    } else {
        // Torque gathered so far would drive the spin past the cap again in the step. A capped
        // body gets no air drag in this frame: a spin of (200, 0, -160) just becomes (150, 0,
        // -150).
        dBodySetTorque(body, 0, 0, 0);
        set_body_angular_vel(body, capped_spin);
    }
}

void blood_drag() {
    for (const blood_drop& drop : blood_drops) {
        if (drop.life != 0) {
            clamp_velocity(drop.body);
        }
    }
}

// The fighters face each other, so the same force is mirrored for the first of them.
void push_at_start(const player& who) {
    const double facing = fighter_of(who) % 2 == 0 ? -1 : 1;
    for (int body = 0; body < body_count; ++body) {
        const vec3 force = template_of(who).bodies[body].force;
        // A zero is skipped rather than set, since setting it would erase a force already pending.
        if (force != vec3{}) {
            set_body_force(who.bodies[body], {force.x, facing * force.y, force.z});
        }
    }
}

void thrust_bodies(const player& who, int frame) {
    const fighter_template& tables = template_of(who);
    for (int body = 0; body < body_count; ++body) {
        const body_template& row = tables.bodies[body];
        if (thrust_is_due(row.thrust_period, frame)) {
            set_body_force(who.bodies[body], to_dvec3(row.thrust));
        }
    }
}

} // namespace

void apply_world_forces() {
    set_gravity(rule_as_in_file(current_rules.gravity));
    for (const player& who : fighters()) {
        push_at_start(who);
    }
    for (int number = 0; number < max_env_objects; ++number) {
        // Looks in the match's space by default, so the ghosts' objects get no starting force.
        if (EnvObject* object = get_env_obj(number)) {
            object->add_force();
        }
    }
}

void apply_thrust(int frame) {
    for (const player& who : is_previewing() ? ghosts() : fighters()) {
        thrust_bodies(who, frame);
    }
    const collision_space space = is_previewing() ? collision_space::ghost : collision_space::main;
    for (int number = 0; number < max_env_objects; ++number) {
        if (EnvObject* object = get_env_obj(number, space)) {
            object->thrust(frame);
        }
    }
}

void clamp_velocities() {
    if (!is_previewing()) {
        blood_drag();
    }
    for (const player& who : ragdolls()) {
        if (!who.disabled) {
            std::ranges::for_each(who.bodies, clamp_velocity);
        }
    }
}

} // namespace zv
