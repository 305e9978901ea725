/*
 * Keeps one slot per frame with the poses, marks, breaks, hand sizes, emotes and blood of that
 * frame, and copies them back into the live records on request. A bitset says which slots hold a
 * snapshot, and a slot is read only after snapshot_is_valid has checked it. Objects and blood
 * drops are matched by position in their lists, so restoring relies on moving_env_bodies giving
 * the same objects in the same order as when the frame was saved.
 */
#include "game/recording/snapshots.h"

#include "base/checks.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/ground_impacts.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace zv {
namespace {

// What a frame shows of how a fighter fares. The score, the disqualification itself and the sums that
// the sounds follow stay as the match left them.
struct fighter_marks {
    float injury = 0;
    std::array<bool, part_count> part_hit{};
    int dq_start_frame = 0;
    int dq_last_frame = 0;
    int dq_frames = 0;
};

// The joints' spheres follow their bodies, so they need no poses of their own.
struct fighter_snapshot {
    fighter_marks marks;
    ground_impact impact;
    std::array<body_pose, body_count> poses;
    std::array<break_kind, joint_count> breaks;
    std::array<dvec3, hand_count> hand_sides;
    // Empty for a hand that held nothing. restore_fighter makes no joints from these; they are
    // handed out by snapshot_grip_anchor.
    std::array<std::optional<dvec3>, hand_count> grip_anchors;
    name_string emote; // said at this very frame
};

struct drop_snapshot {
    vec3 position;
    float size = 0;
    std::int16_t life = 0;
    std::int16_t player = 0;
};

struct frame_snapshot {
    std::array<fighter_snapshot, max_fighters> fighters;
    std::array<body_pose, max_env_objects> objects;
    std::array<drop_snapshot, max_blood_drops> drops;
};

// Room for a snapshot. It holds none until one is saved, so slots that no match reaches cost no memory.
union snapshot_slot {
    char unused = 0;
    frame_snapshot snapshot;

    // Only the one-byte member is initialised, so creating the array does not write through the
    // large snapshots.
    constexpr snapshot_slot() {}
};
// The union has no destructor of its own, and snapshot_save builds over an older snapshot without
// destroying it. Both need a snapshot that owns nothing, so a member such as std::string would
// stop the build here.
static_assert(std::is_trivially_destructible_v<frame_snapshot>);

std::array<snapshot_slot, max_snapshots> frame_snapshots;
// The union cannot tell which member it holds. Reading frame_snapshots[n].snapshot is allowed only
// while bit n is set.
std::bitset<max_snapshots> saved_frames;

void save_fighter(const player& who, int frame, fighter_snapshot& saved) {
    saved.marks = {who.injury, who.part_hit, who.dq_start_frame, who.dq_last_frame, who.dq_frames};
    saved.impact = ground_impacts[who.slot];
    std::ranges::transform(who.bodies, saved.poses.begin(), pose_of);
    for (int joint = 0; joint < joint_count; ++joint) {
        saved.breaks[joint] = who.joints[joint].break_state;
    }
    for (int hand = 0; hand < hand_count; ++hand) {
        saved.hand_sides[hand] = shape_of(who.body_geoms[hand_body(hand)]).sides;
        if (who.holds[hand].joint != nullptr) {
            saved.grip_anchors[hand] = hinge_anchor(who.holds[hand].joint);
        }
    }
    // An emote from an earlier frame may still be in the record. Without this test it would be
    // saved again with every later frame and restarted at each one during playback.
    if (who.emote.frame == frame) {
        saved.emote = who.emote.text;
    }
}

void restore_fighter(const fighter_snapshot& saved, player& who) {
    who.injury = saved.marks.injury;
    who.part_hit = saved.marks.part_hit;
    who.dq_start_frame = saved.marks.dq_start_frame;
    who.dq_last_frame = saved.marks.dq_last_frame;
    who.dq_frames = saved.marks.dq_frames;
    ground_impacts[who.slot] = saved.impact;
    set_body_poses(who.bodies, saved.poses);
    for (int joint = 0; joint < joint_count; ++joint) {
        who.joints[joint].break_state = saved.breaks[joint];
    }
    for (int hand = 0; hand < hand_count; ++hand) {
        // The size is restored along with the pose, since a hand's geom may have had other sides
        // at the saved frame than it has now.
        resize_geom(who.body_geoms[hand_body(hand)], saved.hand_sides[hand]);
    }
    if (!saved.emote.empty()) {
        set_player_emote(who.slot, saved.emote, replayed_emote_seconds);
    }
}

} // namespace

void snapshot_clear() {
    // Only the bits are cleared. The old contents stay in memory but count as absent, and a later
    // save builds a new snapshot over them.
    saved_frames.reset();
    snapshot_playback = false;
}

void snapshot_save(int frame) {
    // Frames 0 to 2047 have a slot; any other frame is ignored without an error.
    if (!is_index(frame, max_snapshots)) {
        return;
    }
    // A newly built snapshot starts from the defaults, so free hands, silent fighters and dead
    // drops need no writing and nothing remains from an earlier match in this slot.
    frame_snapshot& saved = *std::construct_at(&frame_snapshots[frame].snapshot);
    saved_frames[frame] = true;
    for (const player& who : fighters()) {
        save_fighter(who, frame, saved.fighters[who.slot]);
    }
    std::ranges::transform(moving_env_bodies(), saved.objects.begin(), pose_of);
    for (int number = 0; number < max_blood_drops; ++number) {
        if (const blood_drop& drop = blood_drops[number]; drop.life != 0) {
            saved.drops[number] = {to_vec3(body_position(drop.body)), drop.size,
                                   static_cast<std::int16_t>(drop.life),
                                   static_cast<std::int16_t>(drop.player)};
        }
    }
}

void snapshot_restore(int frame) {
    if (!snapshot_is_valid(frame)) {
        return;
    }
    const frame_snapshot& saved = frame_snapshots[frame].snapshot;
    for (player& who : fighters()) {
        restore_fighter(saved.fighters[who.slot], who);
    }
    set_body_poses(moving_env_bodies(), saved.objects);
    for (int number = 0; number < max_blood_drops; ++number) {
        blood_drop& drop = blood_drops[number];
        // The life is copied for dead drops too: a drop that is alive now but was not at the saved
        // frame must vanish. The other fields matter only when the life is not 0.
        drop.life = saved.drops[number].life;
        if (drop.life != 0) {
            drop.player = saved.drops[number].player;
            // The colour is not part of the snapshot; it comes from the player's present customs.
            drop.color_id = players[drop.player].customs.blood_color;
            drop.size = saved.drops[number].size;
            set_body_position(drop.body, to_dvec3(saved.drops[number].position));
        }
    }
}

bool snapshot_is_valid(int frame) {
    return is_index(frame, max_snapshots) && saved_frames[frame];
}

// An empty result means either that the frame was not saved or that the hand held nothing. The
// fighter and hand indices are not checked, so the caller must pass valid ones.
std::optional<dvec3> snapshot_grip_anchor(int frame, int fighter, int hand) {
    if (!snapshot_is_valid(frame)) {
        return std::nullopt;
    }
    return frame_snapshots[frame].snapshot.fighters[fighter].grip_anchors[hand];
}

} // namespace zv
