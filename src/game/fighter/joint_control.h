// Steering the joints. Input only leaves a pending state, which the next simulated frame applies.
#pragma once

#include "game/state/player.h"

namespace zv {

// The pending state of a joint, else what its motor is doing.
motor_state joint_get_state(const player& who, int joint);

// Asks for a state; true when that changed the pending one. A fractured joint, and an index that
// names no player or no joint, are refused.
bool joint_set_state(int slot, int joint, motor_state state);

// Asks for the state in every joint that is not fractured.
void player_set_all_joints(int slot, motor_state state);

enum class cycle_direction { forward, backward };

// These three step a joint on from its present state; true when they did. They are also refused while
// frames are being simulated, and for a joint that is torn off.
bool joint_cycle_state(int slot, int joint, cycle_direction direction = cycle_direction::forward);
bool joint_toggle_hold_relax(int slot, int joint);
bool joint_toggle_fwd_back(int slot, int joint);

// Sets a joint's motor at once.
void apply_motor_state(const player& who, int joint, motor_state state);

// Relaxes all of a player's motors at once.
void player_motors_off(const player& who);

// Applies the pending joint states and grips of every enabled player.
void apply_pending_input();

} // namespace zv
