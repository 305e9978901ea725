/*
 * Tells whether the server's state for a turn has arrived, and copies it into bodies, totals and
 * hinge motors. Arrival is kept as bits in each player and in world; they guard
 * apply_received_state, so clear_received_bits has to come after it.
 */
#include "game/match/server_state.h"

#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"

#include <algorithm>

namespace zv {
namespace {

bool is_complete(int received_bits) {
    // Every bit of the mask must be set, and further bits do no harm: for a mask of 3, 7 passes
    // and 1 does not.
    return (received_bits & state_bits_complete) == state_bits_complete;
}

bool all_states_complete() {
    return std::ranges::all_of(fighters(), is_complete, &player::received_bits);
}

void apply_received_env_state() {
    if (world.received_objects_pending) {
        write_body_states(moving_env_bodies(), world.received_objects);
    }
}

} // namespace

bool all_players_ready() {
    return std::ranges::all_of(fighters(), &player::ready) &&
           (is_complete(world.received_bits) || all_states_complete());
}

void apply_server_totals() {
    for (player& who : fighters()) {
        who.injury = static_cast<float>(server_result.fighters[who.slot].injury);
        who.score = static_cast<float>(server_result.fighters[who.slot].score);
    }
}

bool apply_received_state() {
    // Checked before the first write, so that fighters are moved either all together or not at
    // all.
    if (!all_states_complete()) {
        return false;
    }
    for (const player& who : fighters()) {
        write_body_states(std::span(who.bodies), who.received);
    }
    apply_received_env_state();
    apply_server_totals();
    return true;
}

void clear_received_bits() {
    for (player& who : fighters()) {
        who.received_bits = 0;
    }
    world.received_bits = 0;
    world.received_objects_pending = false;
}

void apply_received_hinge_forces(const player& who) {
    for (int joint = 0; joint < joint_count; ++joint) {
        // A motor is set as a pair, so the velocity in force is read back and written again with
        // the new force.
        set_hinge_motor(who.hinges[joint],
                        {motor_of(who.hinges[joint]).velocity, who.received.hinge_fmax[joint]});
    }
}

void apply_received_hinge_velocities(const player& who) {
    for (int joint = 0; joint < joint_count; ++joint) {
        set_hinge_motor(who.hinges[joint],
                        {who.received.hinge_vel[joint], motor_of(who.hinges[joint]).max_force});
    }
}

} // namespace zv
