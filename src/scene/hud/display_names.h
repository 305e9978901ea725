// Joints, joint states and titles in the words that the player reads.
#pragma once

#include "game/state/anatomy.h"

namespace zv {

// "RIGHT ELBOW"; empty for an index that is no joint.
const char* joint_display_name(int joint);
// What that joint does in that state: "CONTRACTING".
const char* joint_state_display_name(motor_state state, int joint);

// A title as that many asterisks, or "MANY".
const char* rank_stars(int count);

} // namespace zv
