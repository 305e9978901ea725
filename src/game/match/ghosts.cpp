/*
 * Plays the coming turn on ghost copies while the real fighters are disabled. start_preview copies
 * the fighters' state, then ghost_simulate_frame steps the ghost space and stores poses until
 * ghost_ready, after which ghost_show_next_frame loops over the stored poses without physics
 * steps. world.ghost_frame serves both phases, first as the number of frames computed and then as
 * the next one to show. world.ghost_mode is the view now running, while ghost_selection is the
 * view kept for later turns.
 */
#include "game/match/ghosts.h"

#include "base/checks.h"
#include "game/fighter/contacts.h"
#include "game/fighter/grips.h"
#include "game/fighter/joint_control.h"
#include "game/fighter/ragdoll.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/physics/forces.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zv {
namespace {

// ghost_select_row clamps the length to this, so the space reserved in start_preview holds a whole
// preview.
constexpr int max_ghost_frames = 400;

// The poses of the ghosts and their objects at one frame of the preview.
struct ghost_frame_poses {
    std::array<std::array<body_pose, body_count>, max_fighters> ghosts;
    std::array<body_pose, max_env_objects> objects;
};

// Entry n holds the poses before step n, so entry 0 is where the fighters stand now.
std::vector<ghost_frame_poses> trajectory;
bool trajectory_complete = false;

// Copying the joint records does not change the ghost's hinges, so breaks are applied to them
// again here, along with the motors. Sizes are copied for the joint and hand geoms.
void copy_player_to_ghost(const player& fighter, player& ghost) {
    ghost.grip = fighter.grip;
    ghost.pending_grip = fighter.pending_grip;
    ghost.pending_state = fighter.pending_state;
    ghost.joints = fighter.joints;
    for (int body = 0; body < body_count; ++body) {
        copy_body_state(fighter.bodies[body], ghost.bodies[body]);
    }
    for (int joint = 0; joint < joint_count; ++joint) {
        if (fighter.joints[joint].break_state == break_kind::dismembered) {
            detach_hinge(ghost, joint);
        } else if (fighter.joints[joint].break_state == break_kind::fractured) {
            set_fracture_stops(ghost, joint);
        }
        set_hinge_motor(ghost.hinges[joint], motor_of(fighter.hinges[joint]));
        resize_geom(ghost.joint_geoms[joint], shape_of(fighter.joint_geoms[joint]).sides);
    }
    for (const int hand : {body_l_hand, body_r_hand}) {
        resize_geom(ghost.body_geoms[hand], shape_of(fighter.body_geoms[hand]).sides);
    }
}

// Also serves to restart: the earlier grip joints and trajectory are thrown away first. All ghosts
// take their fighter's state before the second loop copies grips, so no grip is made while another
// ghost still has its old pose. Hidden ghosts are copied too but stay disabled. With view one and
// no_player, all of them are hidden.
void start_preview(ghost_view view, int shown) {
    std::ranges::for_each(ragdolls(), disable_player);
    blood_disable_all();
    enable_env_objects(collision_space::ghost);
    copy_env_state_to_ghosts();
    for (player& ghost : ghosts()) {
        ghost.hidden = view == ghost_view::one && fighter_of(ghost) != shown;
        destroy_grip_joints(ghost);
        copy_player_to_ghost(players[fighter_of(ghost)], ghost);
    }
    for (player& ghost : ghosts()) {
        if (!ghost.hidden) {
            enable_player(ghost);
            copy_grips_to_ghost(players[fighter_of(ghost)], ghost);
        }
    }
    trajectory.reserve(max_ghost_frames);
    trajectory.clear();
    trajectory_complete = false;
    world.ghost_frame = 0;
    world.ghost_mode = view;
    world_unfreeze();
}

// Has to run before the physics step, or the starting pose would be lost from the preview.
void store_poses() {
    ghost_frame_poses& poses = trajectory.emplace_back();
    for (const player& ghost : ghosts()) {
        std::ranges::transform(ghost.bodies, poses.ghosts[fighter_of(ghost)].begin(), pose_of);
    }
    std::ranges::transform(moving_env_bodies(collision_space::ghost), poses.objects.begin(), pose_of);
}

void show_poses(const ghost_frame_poses& poses) {
    for (const player& ghost : ghosts()) {
        set_body_poses(ghost.bodies, poses.ghosts[fighter_of(ghost)]);
    }
    set_body_poses(moving_env_bodies(collision_space::ghost), poses.objects);
}

// Shows this view, or none, and keeps to that at the end of later turns.
void choose_view(ghost_view view) {
    ghost_selection = view;
    if (view == ghost_view::none) {
        ghost_stop();
    } else {
        start_preview(view, game.selected_player);
    }
}

bool preview_may_change() {
    return !world.game_over && !is_replaying() && !is_simulating();
}

} // namespace

// The row must be a valid index; ghost_set_mode checks that for the user's choice. The "turnframe"
// row has -1 frames and takes the length of the first turn instead: 500 becomes 400, and 0 becomes
// 1.
void ghost_select_row(int row) {
    const ghost_mode_def& mode = ghost_mode_table[row];
    const int frames = (mode.flags & ghost_flag_turn_length) != 0 ? current_rules.turnframes[0] : mode.frames;
    world.ghost_mode_row = row;
    world.ghost_length = std::clamp(frames, 1, max_ghost_frames);
}

void ghost_set_mode(int row) {
    // A replay that has ended, or is being looked through, takes a preview from where it stands.
    const bool refused = world.game_over || game.replay_mode == replay_state::playing || is_simulating();
    if (!is_index_of(row, ghost_mode_table) || refused) {
        return;
    }
    // Compared before ghost_select_row overwrites the row in force. Choosing row 0 twice stops a
    // running preview, since its flags 0xb contain 0x8; row 1 with 0x3 restarts it.
    const bool chosen_again = row == world.ghost_mode_row;
    ghost_select_row(row);
    if (!is_previewing()) {
        game.selected_player = 0;
        ghost_start_one(game.selected_player);
    } else if (chosen_again && (ghost_mode_table[row].flags & ghost_flag_toggles) != 0) {
        ghost_stop();
    } else {
        ghost_restart();
    }
}

void ghost_start_one(int fighter) {
    start_preview(ghost_view::one, fighter);
}

void ghost_start_all() {
    start_preview(ghost_view::all, no_player);
}

// Also works when no preview is running, and start_match uses it that way to get a paused world
// with live fighters. ghost_selection is left alone, so later turns keep the user's choice.
void ghost_stop() {
    std::ranges::for_each(ghosts(), disable_player);
    std::ranges::for_each(fighters(), enable_player);
    blood_enable_live();
    enable_env_objects(collision_space::main);
    world.ghost_frame = 0;
    world.ghost_mode = ghost_view::none;
    world_freeze();
}

void ghost_restart() {
    if (is_previewing()) {
        // Passes on the present view, so a restart changes neither the view nor the user's choice.
        start_preview(world.ghost_mode, game.selected_player);
    }
}

void ghost_toggle_one() {
    if (world.game_over || is_replaying()) {
        return;
    }
    // Picking the first fighter for nobody shows it without changing what later turns show.
    if (game.selected_player == no_player) {
        game.selected_player = 0;
        ghost_start_one(game.selected_player);
        return;
    }
    choose_view(world.ghost_mode == ghost_view::one ? ghost_view::none : ghost_view::one);
}

void ghost_toggle_all() {
    if (preview_may_change()) {
        // Coming from a single ghost this goes to all of them; only a view that already shows all
        // is turned off.
        choose_view(world.ghost_mode == ghost_view::all ? ghost_view::none : ghost_view::all);
    }
}

// With no preview, a click on fighter 0 shows its ghost. A second click on 0 then hides it, while
// a click on 1 shows all. From all, in a match of max_fighters, a click leads to a single ghost
// again.
void ghost_cycle(int fighter) {
    if (!preview_may_change() || !is_index(fighter, world.num_players)) {
        return;
    }
    if (world.ghost_mode == ghost_view::one) {
        // The selection is cleared in both cases: neither all ghosts nor none belongs to one
        // fighter.
        const bool same = std::exchange(game.selected_player, no_player) == fighter;
        choose_view(same ? ghost_view::none : ghost_view::all);
    } else if (!is_previewing()) {
        game.selected_player = fighter;
        choose_view(ghost_view::one);
    } else if (world.num_players == max_fighters) {
        // Turning from both to the other one is a look, not a choice for later turns.
        game.selected_player = max_fighters - 1 - fighter;
        ghost_start_one(game.selected_player);
    }
}

bool ghost_ready() {
    return trajectory_complete;
}

void ghost_simulate_frame() {
    store_poses();
    // The ghosts run ahead of the match, so frame 5 of a preview made at match frame 200 uses the
    // thrust of frame 205.
    apply_thrust(world.match_frame + world.ghost_frame);
    apply_pending_input();
    clamp_velocities();
    // A preview that blows up shows what it had until then.
    const bool sound = step_with_contacts(collision_space::ghost);
    // The counter goes up even after a failed step. The last stored pose was taken before this
    // step, so showing it puts the ghosts back to where they were before a failure.
    if (++world.ghost_frame >= world.ghost_length || !sound) {
        trajectory_complete = true;
        show_poses(trajectory.back());
    }
}

// The loop shows every frame computed but the last.
void ghost_show_next_frame() {
    // With a length of 100 the counter arrives here at 100 and wraps to 0, then runs to 98 and
    // wraps again. The second test covers a trajectory cut short: after 30 stored frames, 30 is no
    // index and the loop starts over.
    if (world.ghost_frame >= world.ghost_length - 1 || !is_index_of(world.ghost_frame, trajectory)) {
        world.ghost_frame = 0;
    }
    show_poses(trajectory[world.ghost_frame++]);
}

} // namespace zv
