/*
 * Looks up the names of a fighter's body parts, joints and motor states, and which body and joint
 * belong together. Two constant tables are indexed directly by body and joint number, so their
 * rows must keep the order of those constants. Nothing here changes state, and all lookups but
 * joint_carrier answer an index out of range with a placeholder.
 */
#include "game/state/anatomy.h"

#include "base/checks.h"
#include "base/format.h"

namespace zv {
namespace {

// Several bodies may share a joint: HEAD and BREAST both give joint_neck, so going from body to
// joint and back need not return the same body.
struct body_row {
    const char* name;
    int joint;
};

// The two bodies can differ: R_KNEE is displayed at the right leg but carried by the right thigh,
// while for R_SHOULDER both are the right biceps.
struct joint_row {
    const char* name;
    int display_body;
    int carrier;
};

// One body per row, as in the joint table below.
// clang-format off
constexpr std::array<body_row, body_count> body_rows{{
    {"HEAD", joint_neck},
    {"BREAST", joint_neck},
    {"CHEST", joint_abs},
    {"STOMACH", joint_chest},
    {"THORAX", joint_lumbar},
    {"R_PECS", joint_r_pecs},
    {"R_BICEPS", joint_r_shoulder},
    {"R_TRICEPS", joint_r_elbow},
    {"L_PECS", joint_l_pecs},
    {"L_BICEPS", joint_l_shoulder},
    {"L_TRICEPS", joint_l_elbow},
    {"R_HAND", joint_r_wrist},
    {"L_HAND", joint_l_wrist},
    {"R_BUTT", joint_r_glute},
    {"L_BUTT", joint_l_glute},
    {"R_THIGH", joint_r_hip},
    {"L_THIGH", joint_l_hip},
    {"L_LEG", joint_l_knee},
    {"R_LEG", joint_r_knee},
    {"R_FOOT", joint_r_ankle},
    {"L_FOOT", joint_l_ankle},
}};
// clang-format on

constexpr std::array<joint_row, joint_count> joint_rows{{
    {"NECK", body_head, body_head},
    {"SPLEX", body_stomach, body_breast},
    {"LUMBAR", body_groin, body_chest},
    {"ABS", body_chest, body_stomach},
    {"R_AXILLA", body_r_pecs, body_r_pecs},
    {"R_SHOULDER", body_r_biceps, body_r_biceps},
    {"R_ELBOW", body_r_triceps, body_r_triceps},
    {"L_AXILLA", body_l_pecs, body_l_pecs},
    {"L_SHOULDER", body_l_biceps, body_l_biceps},
    {"L_ELBOW", body_l_triceps, body_l_triceps},
    {"R_WRIST", body_r_hand, body_r_hand},
    {"L_WRIST", body_l_hand, body_l_hand},
    {"R_GLUTE", body_r_butt, body_r_butt},
    {"L_GLUTE", body_l_butt, body_l_butt},
    {"R_HIP", body_r_thigh, body_r_thigh},
    {"L_HIP", body_l_thigh, body_l_thigh},
    {"R_KNEE", body_r_leg, body_r_thigh},
    {"L_KNEE", body_l_leg, body_l_thigh},
    {"R_ANCHOR", body_r_foot, body_r_leg},
    {"L_ANCHOR", body_l_foot, body_l_leg},
}};

} // namespace

const char* body_name(int body) {
    // The count itself is a valid argument and gives the heading of the list. It is tested first
    // because is_index would reject it as out of range.
    if (body == body_count) {
        return "BODYPARTS";
    }
    return is_index(body, body_count) ? body_rows[body].name : "NONE";
}

const char* joint_name(int joint) {
    if (joint == joint_count) {
        return "JOINTS";
    }
    return is_index(joint, joint_count) ? joint_rows[joint].name : "NONE";
}

const char* motor_state_name(motor_state state) {
    // Indexed by the numeric value of the state, so the names must follow the order of the
    // enumerators, starting from 0.
    constexpr std::array names{"MOTOR_NONE", "MOTOR_FWD", "MOTOR_BACK", "MOTOR_HOLD", "MOTOR_RELAX"};
    const int index = static_cast<int>(state);
    return is_index_of(index, names) ? names[index] : "NO_SUCH_MOTOR_STATE";
}

// Reports a bad index before returning no_joint, whereas joint_display_body returns no_body
// without a message.
int body_joint_index(int body) {
    if (!is_index(body, body_count)) {
        print_error("selected_body missing joint for body nr %i\n", body);
        return no_joint;
    }
    return body_rows[body].joint;
}

int joint_display_body(int joint) {
    return is_index(joint, joint_count) ? joint_rows[joint].display_body : no_body;
}

// Does no range check: the joint must lie between 0 and joint_count - 1, so no_joint must not be
// passed on to it.
int joint_carrier(int joint) {
    return joint_rows[joint].carrier;
}

} // namespace zv
