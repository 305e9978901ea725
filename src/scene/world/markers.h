// What is drawn in the world besides fighters and objects.
#pragma once

namespace zv {

// The edge of the fighting area.
void draw_dojo();
// The rings where a fighter touched the ground; a spreading ring ages by one step with each call.
void draw_dq_rings();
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

} // namespace zv
