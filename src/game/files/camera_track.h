#pragma once

#include "base/vector.h"

#include <optional>
#include <span>

namespace zv {

// The most camera keyframes, and the number of frames that the track can cover.
inline constexpr int max_camera_keyframes = 256;
inline constexpr int max_camera_frames = 2048;

// Where the camera is and what it looks at.
struct camera_pose {
    vec3 target;
    vec3 eye;
};

// The camera's pose at one frame of a replay.
struct camera_keyframe {
    int frame = 0;
    camera_pose pose;
};

// Adds a keyframe, or replaces that of the same frame. A frame outside the track is refused with
// a message; a full track drops it.
void camera_keyframe_store(int frame, const vec3& target, const vec3& eye);

// The stored keyframes, ordered by frame.
std::span<const camera_keyframe> camera_keyframes();

// Whether any keyframe is stored.
bool camera_has_keyframes();

// Forgets the keyframes and the frames built from them.
void camera_keyframes_clear();

// Works out a pose for every frame from the first keyframe to the last.
void camera_keyframes_build();

// The pose built for a frame, if it has one.
std::optional<camera_pose> camera_frame_get(int frame);

// The cubic through four values at 0, 1, 2 and 3, taken at t.
float lagrange_interpolate4(float a, float b, float c, float d, float t);

} // namespace zv
