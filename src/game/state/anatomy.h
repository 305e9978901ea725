// How players, bodies, joints and damage parts are numbered and named.
#pragma once

#include <algorithm>
#include <array>

namespace zv {

// A match has at most two fighters; their ghosts take the slots after theirs.
inline constexpr int max_fighters = 2;
inline constexpr int max_players = 2 * max_fighters;

inline constexpr int no_player = -1;
inline constexpr int no_body = -1;
inline constexpr int no_joint = -1;
inline constexpr int no_part = -1;

// The name of each player slot while nobody has given it one.
inline constexpr std::array<const char*, max_players> default_player_names{"zorv", "uke", "GHOST1", "GHOST2"};

enum body_index : int {
    body_head,
    body_breast,
    body_chest,
    body_stomach,
    body_groin,
    body_r_pecs,
    body_r_biceps,
    body_r_triceps,
    body_l_pecs,
    body_l_biceps,
    body_l_triceps,
    body_r_hand,
    body_l_hand,
    body_r_butt,
    body_l_butt,
    body_r_thigh,
    body_l_thigh,
    body_l_leg,
    body_r_leg,
    body_r_foot,
    body_l_foot,
};
inline constexpr int body_count = 21;

enum joint_index : int {
    joint_neck,
    joint_chest,
    joint_lumbar,
    joint_abs,
    joint_r_pecs,
    joint_r_shoulder,
    joint_r_elbow,
    joint_l_pecs,
    joint_l_shoulder,
    joint_l_elbow,
    joint_r_wrist,
    joint_l_wrist,
    joint_r_glute,
    joint_l_glute,
    joint_r_hip,
    joint_l_hip,
    joint_r_knee,
    joint_l_knee,
    joint_r_ankle,
    joint_l_ankle,
};
inline constexpr int joint_count = 20;

constexpr bool is_elbow_or_knee(int joint) {
    return joint == joint_r_elbow || joint == joint_l_elbow || joint == joint_r_knee || joint == joint_l_knee;
}

constexpr bool is_wrist(int joint) {
    return joint == joint_r_wrist || joint == joint_l_wrist;
}

constexpr bool is_ankle(int joint) {
    return joint == joint_r_ankle || joint == joint_l_ankle;
}

// Whatever can be hurt is a part: first the bodies, then the joints.
inline constexpr int part_count = body_count + joint_count;

constexpr int joint_part(int joint) {
    return body_count + joint;
}

constexpr bool is_joint_part(int part) {
    return part >= body_count;
}

constexpr int joint_of_part(int part) {
    return part - body_count;
}

// The hands, in the order in which lines list their grips.
enum hand_index : int { hand_left, hand_right };
inline constexpr int hand_count = 2;

// The bodies that wear the team's colour.
inline constexpr std::array torso_bodies{body_breast, body_chest, body_r_pecs, body_l_pecs};

constexpr bool is_torso(int body) {
    return std::ranges::count(torso_bodies, body) != 0;
}

// Gradients colour the limbs, and leave the head and the torso alone.
constexpr bool wears_gradient(int body) {
    return body != body_head && !is_torso(body);
}

constexpr bool is_hand(int body) {
    return body == body_l_hand || body == body_r_hand;
}

constexpr bool is_hand_or_foot(int body) {
    return is_hand(body) || body == body_l_foot || body == body_r_foot;
}

constexpr int hand_body(int hand) {
    return hand == hand_left ? body_l_hand : body_r_hand;
}

constexpr int hand_of_body(int body) {
    return body == body_l_hand ? hand_left : hand_right;
}

// What a joint's motor does; `none` means that no change is asked for.
enum class motor_state { none = 0, forward = 1, back = 2, hold = 3, relax = 4 };

enum class grip_state { unchanged = 0, gripping = 1, released = 2 };

enum class break_kind { intact = 0, dismembered = 1, fractured = 2 };

using motor_states = std::array<motor_state, joint_count>;
using grip_states = std::array<grip_state, hand_count>;

// The upper-case names that scripts and exports use; "NONE" for an index that names nothing.
const char* body_name(int body);
const char* joint_name(int joint);

// "MOTOR_FWD" and the like.
const char* motor_state_name(motor_state state);

// The joint that a body belongs to; no_joint, with a message, for an index that is no body.
int body_joint_index(int body);

// The body that stands for a joint on screen; no_body for an index that is no joint.
int joint_display_body(int joint);

// The body that carries a joint's sphere.
int joint_carrier(int joint);

} // namespace zv
