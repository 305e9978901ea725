/*
 * Turns requests for joint states into settings of the hinge motors. Setting, cycling and toggling
 * only write pending_state; apply_pending_input later carries it into the motors, clears it and
 * applies the pending grips. With nothing pending, joint_get_state reads the state back from the
 * motor, so it has to agree with apply_motor_state on what speed and force mean.
 */
#include "game/fighter/joint_control.h"

#include "base/checks.h"
#include "game/fighter/grips.h"
#include "game/physics/bodies.h"
#include "game/state/world_state.h"

#include <cmath>
#include <optional>

namespace zv {
namespace {

constexpr float hold_share_of_strength = 1.0f / 3;

// The state of a joint that the user may step on just now.
std::optional<motor_state> changeable_state(int slot, int joint) {
    const player* who = get_player(slot);
    if (who == nullptr || !is_index(joint, joint_count) || is_simulating() || who->is_broken(joint)) {
        return std::nullopt;
    }
    return joint_get_state(*who, joint);
}

// A joint in neither of the two states goes to the first: toggling hold and relax on a joint that
// moves forward makes it hold.
bool toggle_state(int slot, int joint, motor_state first, motor_state second) {
    const std::optional<motor_state> state = changeable_state(slot, joint);
    return state && joint_set_state(slot, joint, state == first ? second : first);
}

} // namespace

motor_state joint_get_state(const player& who, int joint) {
    if (who.pending_state[joint] != motor_state::none) {
        return who.pending_state[joint];
    }
    const hinge_motor motor = motor_of(who.hinges[joint]);
    // Velocity is tested before force, because a moving joint has force as well. Forward is the
    // negative direction, as apply_motor_state sets it.
    if (motor.velocity != 0) {
        return motor.velocity < 0 ? motor_state::forward : motor_state::back;
    }
    return motor.max_force != 0 ? motor_state::hold : motor_state::relax;
}

// Compares with the pending state, not the motor, so asking for what the motor already does still
// counts as a change when nothing is pending. Asking for motor_state::none withdraws a pending
// request.
bool joint_set_state(int slot, int joint, motor_state state) {
    player* who = get_player(slot);
    if (who == nullptr || !is_index(joint, joint_count) ||
        who->joints[joint].break_state == break_kind::fractured || who->pending_state[joint] == state) {
        return false;
    }
    who->pending_state[joint] = state;
    return true;
}

void player_set_all_joints(int slot, motor_state state) {
    for (int joint = 0; joint < joint_count; ++joint) {
        joint_set_state(slot, joint, state);
    }
}

bool joint_cycle_state(int slot, int joint, cycle_direction direction) {
    constexpr int state_count = static_cast<int>(motor_state::relax);
    const std::optional<motor_state> state = changeable_state(slot, joint);
    if (!state) {
        return false;
    }
    const int steps = direction == cycle_direction::forward ? 1 : state_count - 1;
    // The states must be numbered from 1 to relax without a gap. Were relax 4, forward from 4
    // would give (3 + 1) % 4 + 1 = 1, and backward from 1 would give (0 + 3) % 4 + 1 = 4. Adding
    // state_count - 1 instead of subtracting 1 keeps the remainder from going negative.
    const int next = (static_cast<int>(*state) - 1 + steps) % state_count + 1;
    return joint_set_state(slot, joint, static_cast<motor_state>(next));
}

bool joint_toggle_hold_relax(int slot, int joint) {
    return toggle_state(slot, joint, motor_state::hold, motor_state::relax);
}

bool joint_toggle_fwd_back(int slot, int joint) {
    return toggle_state(slot, joint, motor_state::forward, motor_state::back);
}

void apply_motor_state(const player& who, int joint, motor_state state) {
    const joint_template& row = template_of(who).joints[joint];
    dJointID hinge = who.hinges[joint];
    switch (state) {
    case motor_state::forward:
        set_hinge_motor(hinge, {-row.velocity, row.strength});
        break;
    case motor_state::back:
        set_hinge_motor(hinge, {row.velocity, row.strength});
        break;
    case motor_state::hold:
        // A target speed of zero makes the motor resist turning, with a third of the strength: 30
        // holds with 10.
        set_hinge_motor(hinge, {0, std::abs(row.strength * hold_share_of_strength)});
        break;
    case motor_state::relax:
        set_hinge_motor(hinge, {});
        resize_geom(who.joint_geoms[joint], {row.radius});
        break;
    // No request: the motor keeps doing what it did.
    case motor_state::none:
        break;
    }
}

void player_motors_off(const player& who) {
    for (dJointID hinge : who.hinges) {
        set_hinge_motor(hinge, {});
    }
}

void apply_pending_input() {
    for (player& who : ragdolls()) {
        // A disabled player's requests are not dropped but stay pending.
        if (who.disabled) {
            continue;
        }
        for (int joint = 0; joint < joint_count; ++joint) {
            apply_motor_state(who, joint, who.pending_state[joint]);
        }
        // Left in place, the requests would be applied again on each frame and would hide the
        // motor from joint_get_state.
        who.pending_state = {};
        apply_pending_grips(who);
    }
}

} // namespace zv
