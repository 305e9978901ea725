#pragma once

#include "game/state/anatomy.h"

// What keys and the mouse do to the selected fighter. Each change restarts its ghost.

namespace zv {

// Whether the user may give the selected player orders now.
bool can_change_player();

// The same, and a joint that is whole is selected.
bool can_change_joint();

// Gives the selected joint a state, if it may be changed.
void set_selected_joint_state(motor_state state);

// Key Z: the selected joint goes forward, or back when it does already.
void flip_selected_joint();

// Key X: the selected joint holds, or relaxes when it does already.
void hold_or_relax_selected_joint();

// Key C: every joint relaxes when any holds; otherwise all hold.
void hold_or_relax_all_joints();

// Key L: the hand of the selected wrist grips or lets go.
void toggle_selected_wrist_grip();

// A click on the selected joint: it changes as the option mousebuttons says.
void drag_joint_by_mouse_mode(bool shift_held);

} // namespace zv
