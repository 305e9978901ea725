/*
 * Records the live match into a fixed array and plays it back through a cursor. Recording gathers
 * the pending joint states, grips, breaks and emotes together with the body states, rounds the
 * latter, and can write the rounded states back to the live bodies. Playback looks at the keyframe
 * under the cursor and moves on only when its frame matches. While recording, the cursor sits
 * behind the last keyframe, so nothing just recorded gets played. A separate turn keyframe,
 * outside the array, lets a batched turn go back to its start.
 */
#include "game/recording/keyframes.h"

#include "game/fighter/breaks.h"
#include "game/fighter/grips.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/file_precision.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zv {
namespace {

std::optional<keyframe> turn_keyframe;

bool has_changes(const player& who) {
    const auto unrecorded = [](const joint_record& joint) { return joint.break_type != break_kind::intact; };
    return who.pending_state != motor_states{} || who.pending_grip != grip_states{} || who.emote.changed ||
           std::ranges::any_of(who.joints, unrecorded);
}

// A file holds positions with fine_decimals, and the rest with `others`.
template <int Count>
void store_bodies(std::span<const dBodyID> bodies, body_states<Count>& states, int others) {
    read_body_states(bodies, states);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        states.pos[i] = as_in_file(states.pos[i], fine_decimals);
        states.quat[i] = as_in_file(states.quat[i], others);
        states.linvel[i] = as_in_file(states.linvel[i], others);
        states.angvel[i] = as_in_file(states.angvel[i], others);
    }
}

// Moves the breaks and the emote that no keyframe holds yet into this one.
void take_events(player& who, fighter_keyframe& share) {
    for (int joint = 0; joint < joint_count; ++joint) {
        // The exchange empties break_type, so a break enters one keyframe only and has_changes
        // stops reporting it.
        const break_kind type = std::exchange(who.joints[joint].break_type, break_kind::intact);
        if (type != break_kind::intact) {
            share.joint_break[joint] = type;
            share.state_bits |= type == break_kind::dismembered ? state_bit_dismembered : state_bit_fractured;
        }
    }
    if (std::exchange(who.emote.changed, false)) {
        share.emote = who.emote.text;
        share.state_bits |= state_bit_emote;
    }
}

void store_fighter(const player& who, fighter_keyframe& share) {
    share.changes = 1;
    share.joint_state = who.pending_state;
    share.grip = who.pending_grip;
    // Bits are added rather than assigned: a second recording at the same frame must keep the
    // break and emote bits of the first.
    share.state_bits |= state_bits_bodies;
    store_bodies(std::span(who.bodies), share, usual_decimals);
}

void store_keyframe(keyframe_need need, keyframe& record) {
    record.frame = world.match_frame;
    for (player& who : fighters()) {
        fighter_keyframe& share = record.fighters[who.slot];
        // A fighter already listed at this frame is stored again even with nothing new pending, so
        // that the share ends up with the latest input and body states.
        if (need == keyframe_need::forced || share.changes != 0 || has_changes(who)) {
            store_fighter(who, share);
            take_events(who, share);
        }
        // These two are kept for unlisted fighters as well, hence outside the condition.
        share.injury = who.injury;
        share.score = who.score;
    }
    record.has_env = !moving_env_bodies().empty();
    // Objects get fine_decimals for every value, unlike fighters, whose rotations and velocities
    // use usual_decimals.
    store_bodies(moving_env_bodies(), record.env, fine_decimals);
}

void restore_bodies(const keyframe& record) {
    for (const player& who : fighters()) {
        const fighter_keyframe& share = record.fighters[who.slot];
        write_body_states(std::span(who.bodies), share, share.state_bits);
    }
    if (record.has_env) {
        write_body_states(moving_env_bodies(), record.env);
    }
}

void restore_breaks(const keyframe& record) {
    for (player& who : fighters()) {
        for (int joint = 0; joint < joint_count; ++joint) {
            joint_break(who, joint, record.fighters[who.slot].joint_break[joint]);
        }
    }
}

void restore_input(const keyframe& record) {
    for (player& who : fighters()) {
        const fighter_keyframe& share = record.fighters[who.slot];
        who.pending_state = share.joint_state;
        who.pending_grip = share.grip;
        if ((share.state_bits & state_bit_emote) != 0) {
            set_player_emote(who.slot, share.emote, replayed_emote_seconds);
        }
    }
}

const keyframe* keyframe_at_cursor(int frame) {
    const int cursor = world.keyframe_cursor;
    // With keyframes at frames 0, 10 and 20 and the cursor at 2, frame 15 gives null and frame 20
    // gives the third keyframe. A cursor equal to recorded_frames is past the end and gives null.
    return cursor < world.recorded_frames && keyframes[cursor].frame == frame ? &keyframes[cursor] : nullptr;
}

keyframe* last_keyframe() {
    return world.recorded_frames > 0 ? &keyframes[world.recorded_frames - 1] : nullptr;
}

// A server can set the match back. What was recorded beyond would then block the playback.
void drop_future_keyframes() {
    // With keyframes at 0, 10 and 40 and the match set back to 10, the one at 40 goes; the one at
    // 10 stays and can be added to.
    while (last_keyframe() != nullptr && last_keyframe()->frame > world.match_frame) {
        clear_keyframes_from(world.recorded_frames - 1);
    }
}

} // namespace

bool lists_a_fighter(const keyframe& record) {
    return std::ranges::any_of(std::span(record.fighters).first(world.num_players),
                               &fighter_keyframe::changes);
}

bool record_keyframe(keyframe_need need) {
    drop_future_keyframes();
    const bool begun = last_keyframe() != nullptr && last_keyframe()->frame == world.match_frame;
    const bool wanted = need == keyframe_need::forced || std::ranges::any_of(fighters(), has_changes) ||
                        (begun && lists_a_fighter(*last_keyframe()));
    // A full array only stops a new keyframe. One already begun at this frame can still be added
    // to.
    if (!wanted || (!begun && world.recorded_frames == max_keyframes)) {
        return false;
    }
    if (!begun) {
        keyframes[world.recorded_frames++] = {};
        world.keyframe_cursor = world.recorded_frames;
    }
    store_keyframe(need, *last_keyframe());
    return true;
}

void record_keyframe_and_follow(keyframe_need need) {
    if (record_keyframe(need)) {
        // The live bodies take on the rounded values here; without this the match would drift away
        // from its own recording.
        restore_bodies(*last_keyframe());
    }
}

bool apply_keyframe(int frame) {
    const keyframe* record = keyframe_at_cursor(frame);
    if (record == nullptr) {
        return false;
    }
    restore_breaks(*record);
    restore_input(*record);
    restore_bodies(*record);
    ++world.keyframe_cursor;
    return true;
}

void apply_keyframe_breaks(int frame) {
    // The cursor stays where it is, so apply_keyframe can still play the same keyframe in full
    // afterwards.
    if (const keyframe* record = keyframe_at_cursor(frame)) {
        restore_breaks(*record);
    }
}

void clear_keyframes_from(int count) {
    // A count of -1 becomes 0 and 300 becomes 256, which keeps the fill inside the array.
    count = std::clamp(count, 0, max_keyframes);
    std::fill(keyframes.begin() + count, keyframes.end(), keyframe{});
    world.recorded_frames = count;
    world.keyframe_cursor = count;
}

void reset_keyframes() {
    clear_keyframes_from(0);
    turn_keyframe.reset();
    game.replay_mode = replay_state::live;
    world.match_frame = 0;
}

void store_turn_keyframe() {
    turn_keyframe.emplace().frame = world.match_frame;
    for (const player& who : fighters()) {
        // take_events is left out on purpose of the recording: pending breaks and emotes stay with
        // the fighter until record_keyframe takes them. The emote bit is therefore unset here, and
        // going back to this keyframe repeats no emote.
        store_fighter(who, turn_keyframe->fighters[who.slot]);
    }
    turn_keyframe->has_env = true;
    // The objects are read without rounding, whereas store_fighter rounds the fighters' states.
    read_body_states(moving_env_bodies(), turn_keyframe->env);
}

void set_match_frame(int frame) {
    world.match_frame = frame;
    if (turn_keyframe && turn_keyframe->frame == frame) {
        // Existing grips go before the bodies are moved, since a joint left in place would still
        // tie a hand to what it held later in the turn.
        std::ranges::for_each(fighters(), destroy_grip_joints);
        restore_input(*turn_keyframe);
        restore_bodies(*turn_keyframe);
    }
}

} // namespace zv
