// Joints that tear off or fracture.
#pragma once

#include "game/state/player.h"

namespace zv {

// The squared load at which a joint at this angle tears off, or fractures.
double dismember_threshold(const player& who, int joint, double angle);
double fracture_threshold(const player& who, int joint, double angle);

// Breaks the joints that are marked, or whose load in the last step passed a threshold.
void check_joint_breaks(player& who);

// Breaks the joints that the server has scheduled for this frame or before.
void apply_pending_breaks(int frame);

// Breaks a joint and books the penalty; one that is broken already stays as it is.
void joint_break(player& who, int joint, break_kind type);

inline void joint_dismember(player& who, int joint) {
    joint_break(who, joint, break_kind::dismembered);
}

// Lets the stump of a torn-off joint bleed for one frame: the more it is jolted, the more.
void joint_bleed(player& who, int joint);

} // namespace zv
