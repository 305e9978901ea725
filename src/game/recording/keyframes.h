// The recording of a match: one keyframe for each frame at which a fighter changed something.
//
// A replay is the match, bit for bit. To that end the live match goes on from every keyframe exactly as
// a replay file will hold it: rounded to the file's decimals, and only for the fighters it lists.
#pragma once

#include "base/fixed_string.h"
#include "game/state/anatomy.h"
#include "game/state/body_states.h"
#include "game/state/mod_world.h"

#include <array>

namespace zv {

inline constexpr int max_keyframes = 256;

// One fighter's share of a keyframe. Without changes it holds only the injury and the score.
struct fighter_keyframe : body_states<body_count> {
    int changes = 0;
    int state_bits = 0;
    motor_states joint_state{};
    grip_states grip{};
    std::array<break_kind, joint_count> joint_break{};
    name_string emote;
    float injury = 0;
    float score = 0;
};

struct keyframe {
    int frame = 0;
    std::array<fighter_keyframe, max_fighters> fighters;
    bool has_env = false;
    object_states env;
};

// The first world.recorded_frames of these are in use, in the order of their frames.
inline std::array<keyframe, max_keyframes> keyframes;

// Whether a keyframe lists any fighter of the match. A file holds only those that do.
bool lists_a_fighter(const keyframe& record);

// Whether a keyframe is taken only when something changed, or of both fighters regardless.
enum class keyframe_need { on_change, forced };

// Adds the present frame to the recording; a frame that has a keyframe already is added to that one.
// False when there is nothing to record, or no room.
bool record_keyframe(keyframe_need need);

// The same just before a frame is simulated: the match then goes on from the state as recorded.
void record_keyframe_and_follow(keyframe_need need);

// Plays the keyframe at the cursor when it belongs to this frame; false when it does not.
bool apply_keyframe(int frame);

// Breaks the joints that the keyframe at the cursor breaks, when it belongs to this frame. A replay does
// so at the end of the step before, which is when they broke in the match.
void apply_keyframe_breaks(int frame);

// Keeps the first `count` keyframes and puts the cursor behind them.
void clear_keyframes_from(int count);

// Starts a new live recording at frame 0.
void reset_keyframes();

// Remembers the state at the start of a batched turn.
void store_turn_keyframe();

// Sets the match frame; at the frame where the batched turn began, the fighters go back there too.
void set_match_frame(int frame);

} // namespace zv
