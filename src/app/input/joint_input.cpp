/*
 * Turns keys and clicks into joint and grip changes on the selected fighter. Each order first
 * passes can_change_player, directly or through can_change_joint, and a change that goes through
 * restarts the ghost so that the preview follows it.
 */
#include "app/input/joint_input.h"

#include "app/sound/sound.h"
#include "base/options.h"
#include "game/fighter/grips.h"
#include "game/fighter/joint_control.h"
#include "game/match/ghosts.h"
#include "game/state/world_state.h"

namespace zv {

namespace {

// Values of the option mousebuttons; any other toggles between forward and back.
constexpr int click_cycles_states = 1;
constexpr int click_holds_or_relaxes = 2;

// Does no range check. Callers go through can_change_player first, which establishes that the
// selected index names a fighter.
player& selected() {
    return players[game.selected_player];
}

// A key puts the joint into `first`, or from there into `second`.
void alternate_selected_joint(motor_state first, motor_state second) {
    if (!can_change_joint()) {
        return;
    }
    if (option_on(opt::jointsound)) {
        play_sound({.channel = channel_alerts, .what = sample::button_click});
    }
    // A joint in neither state goes to the first one: under key Z a holding joint turns forward,
    // then back, then forward again.
    set_selected_joint_state(joint_get_state(selected(), game.selected_joint) == first ? second : first);
}

// The result decides whether the caller restarts the ghost.
bool change_by_click(int slot, int joint, bool shift_held) {
    switch (option_value(opt::mousebuttons)) {
    case click_cycles_states:
        return joint_cycle_state(slot, joint,
                                 shift_held ? cycle_direction::backward : cycle_direction::forward);
    case click_holds_or_relaxes:
        return joint_toggle_hold_relax(slot, joint);
    default:
        return joint_toggle_fwd_back(slot, joint);
    }
}

} // namespace

bool can_change_player() {
    const player* who = get_player(game.selected_player);
    if (!who || is_replaying() || is_simulating() || world.game_over || who->turn_sent || who->disqualified) {
        return false;
    }
    // Alone, the user may order any fighter about. In multiplayer it must be the own one, not yet
    // ready, with the bouts complete.
    return !is_multiplayer() || (who->slot == game.own_slot && !who->ready && bouts_complete());
}

bool can_change_joint() {
    // The order matters: the joint number is tested against no_joint before is_broken is asked
    // about it.
    return can_change_player() && game.selected_joint != no_joint &&
           !selected().is_broken(game.selected_joint);
}

void set_selected_joint_state(motor_state state) {
    if (can_change_joint() && joint_set_state(game.selected_player, game.selected_joint, state)) {
        ghost_restart();
    }
}

void flip_selected_joint() {
    alternate_selected_joint(motor_state::forward, motor_state::back);
}

void hold_or_relax_selected_joint() {
    alternate_selected_joint(motor_state::hold, motor_state::relax);
}

void hold_or_relax_all_joints() {
    if (!can_change_player()) {
        return;
    }
    // One holding joint is enough to relax them all, so a mixed pose needs two presses before
    // every joint holds.
    bool any_holds = false;
    for (int joint = 0; joint < joint_count; ++joint) {
        any_holds |= joint_get_state(selected(), joint) == motor_state::hold;
    }
    player_set_all_joints(game.selected_player, any_holds ? motor_state::relax : motor_state::hold);
    ghost_restart();
}

void toggle_selected_wrist_grip() {
    const bool wrist = game.selected_joint == joint_l_wrist || game.selected_joint == joint_r_wrist;
    // The wrist test must come before the hand is chosen, since that choice takes any joint other
    // than the left wrist for the right hand.
    if (!wrist || !can_change_joint() || current_rules.has_flag(rule_flag_no_grip)) {
        return;
    }
    const int hand = game.selected_joint == joint_l_wrist ? hand_left : hand_right;
    player_set_grip(game.selected_player, hand_body(hand),
                    hand_will_grip(selected(), hand) ? grip_state::released : grip_state::gripping);
    ghost_restart();
}

void drag_joint_by_mouse_mode(bool shift_held) {
    if (can_change_joint() && change_by_click(game.selected_player, game.selected_joint, shift_held)) {
        ghost_restart();
    }
}

} // namespace zv
