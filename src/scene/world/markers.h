// What is drawn in the world besides fighters and objects.
#pragma once

#include "game/state/ground_impacts.h"

#include <optional>

namespace zv {

// What lies on the floor is lifted this much, so that the floor does not cut through it.
inline constexpr float floor_clearance = 0.01f;

// The edge of the fighting area.
void draw_dojo();
// The rings where a fighter touched the ground; a spreading ring ages by one step with each call.
void draw_dq_rings();
// How opaque the spreading ring of an impact is; nothing while it waits for its frame, or is gone.
std::optional<float> impact_ring_alpha(const ground_impact& impact);
// A player's own picture on the floor.
void draw_floor_decal();

// A small ball wherever a hand holds something.
void draw_grip_markers();
// The same from the snapshot of that frame.
void draw_grip_markers_snapshot(int frame);

// The camera's keyframes and the path through them.
void draw_keyframe_markers();
// The point that the orbital camera circles.
void draw_target_cross();
// The hinges between objects that a mod wants shown.
void draw_joint_anchors();

} // namespace zv
