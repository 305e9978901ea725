// A fighter or a ghost: its ragdoll, its input and how it fares in the match.
#pragma once

#include "base/fixed_string.h"
#include "game/customs/player_customs.h"
#include "game/rules/game_rules.h"
#include "game/state/anatomy.h"
#include "game/state/body_states.h"
#include "game/state/mod_world.h"

#include <ode/common.h>

#include <array>
#include <string_view>

namespace zv {

struct joint_record {
    break_kind break_state = break_kind::intact;
    break_kind break_type = break_kind::intact;  // a break that no keyframe holds yet
    break_kind cut_pending = break_kind::intact; // marked by a blade or a script for the next check
    double last_speed = 0;                       // of the stump, for bleeding
};

// A break that the server has announced.
struct scheduled_break {
    break_kind type = break_kind::intact;
    int frame = 0;
};

// What a hand holds.
struct grip_hold {
    dJointID joint = nullptr; // null while it holds nothing
    int object = no_object;
    int player = no_player;
    int body = no_body;
};

// The break that happened last, numbered as the sample that goes with it.
enum class break_event { none = 0, bone = 22, neck = 47 };

// How a fighter fares in the match; a reset clears it.
struct player_standing {
    float injury = 0; // damage taken
    float score = 0;  // damage dealt, less penalties
    std::array<bool, part_count> part_hit{};
    bool disqualified = false;
    int dq_start_frame = 0;
    int dq_last_frame = 0;
    int dq_frames = 0; // how long it has been touching where it must not

    // Running sums that the sounds follow.
    float ground_impact = 0; // speeds at which it hit the ground
    float head_impact = 0;   // squared forces on the head
    float weapon_impact = 0; // squared forces of its steel on other steel
    int break_count = 0;
    break_event last_break_event = break_event::none;
};

// What the game server has sent about a player for this turn.
struct received_state : body_states<body_count> {
    std::array<double, joint_count> hinge_fmax{};
    std::array<double, joint_count> hinge_vel{};
};

// The words above a fighter's head.
struct player_emote {
    name_string text;
    int duration = 0;     // ms
    int expiry = 0;       // frame tick
    int frame = -1;       // the match frame at which it was said
    int color = 0;        // the speaker's team colour id when it was said
    bool changed = false; // no keyframe holds it yet
};

struct player : player_standing {
    int slot = 0;
    name_string name;
    name_string folder_name; // lower case, without clan tag
    int client_id = 0;
    int team = 0;
    int color = 0; // the team's colour id
    int batch = 0; // the batch of turns that the server last selected
    player_customs customs;
    rpg_attributes rpg;
    player_emote emote;

    bool is_ghost = false;
    bool disabled = false; // takes no part in the physics
    bool hidden = false;   // a ghost that the preview leaves out

    std::array<dBodyID, body_count> bodies{};
    std::array<dGeomID, body_count> body_geoms{};
    std::array<dGeomID, joint_count> joint_geoms{}; // spheres, offset on their bodies
    std::array<dJointID, joint_count> hinges{};
    std::array<dJointFeedback, joint_count> hinge_feedback{};
    std::array<joint_record, joint_count> joints{};
    std::array<grip_hold, hand_count> holds{};
    std::array<body_pose, body_count> stance{}; // the pose that the ragdoll was built in
    // How far each sphere lies from its hinge in that pose: nothing, unless a body that a mod turns
    // carries a second joint, whose sphere turns with it.
    std::array<dvec3, joint_count> sphere_shift{};

    // Input waits here for the next simulated frame. Grips are indexed by hand_index.
    motor_states pending_state{};
    grip_states pending_grip{};
    grip_states grip{};

    bool ready = false;     // the server has this player's turn
    bool turn_sent = false; // the own turn has gone to the server
    int received_bits = 0;
    received_state received;
    std::array<scheduled_break, joint_count> scheduled_breaks{};

    bool is_broken(int joint) const { return joints[joint].break_state != break_kind::intact; }
};

// The fighters of the match, then their ghosts.
inline std::array<player, max_players> players;

// The number of slots that hold a ragdoll: twice the number of fighters, or 0 without a world.
inline int player_count = 0;

// The record of a slot that holds a ragdoll, else null.
player* get_player(int slot);

// The slot of a fighter, or of the fighter that a ghost stands for.
int fighter_of(const player& who);

// The tables that a fighter or its ghost is built from.
fighter_template& template_of(const player& who);

// The colour id of a team, and of a player slot while there are no teams.
int team_color(int team);

// Names a slot; false when that is its name already.
bool set_player_name(int slot, std::string_view name);

// Gives every fighter but the first its default name.
void reset_player_names();

// How long an emote is shown when a match is played back.
inline constexpr int replayed_emote_seconds = 5;

// Shows a text above a fighter's head.
void set_player_emote(int slot, std::string_view text, int seconds);

} // namespace zv
