/*
 * Stores camera keyframes, builds the track from them and reads single frames back. The keyframes
 * are shared by the tests, so the first one clears them at its end.
 */
#include "game/files/camera_track.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

// The first point is the target and the second the eye, both made from the same x.
void store_at(int frame, float x) {
    camera_keyframe_store(frame, {0, 0, x}, {x, 0, 0});
}

TEST(CameraTrack, RunsThroughItsKeyframesWhateverOrderTheyCameIn) {
    store_at(30, 3);
    store_at(10, 99);
    store_at(0, 0);
    store_at(20, 2);
    // Replaces the 99 stored for frame 10 above, so frame 5 lies at 0.5.
    store_at(10, 1);
    camera_keyframes_build();

    for (const int frame : {0, 3, 5, 10, 20, 30}) {
        const camera_pose pose = camera_frame_get(frame).value();
        EXPECT_NEAR(pose.eye.x, frame / 10.0, 1e-5) << frame;
        EXPECT_EQ(pose.target.z, pose.eye.x);
    }
    EXPECT_FALSE(camera_frame_get(31));
    camera_keyframes_clear();
    EXPECT_FALSE(camera_frame_get(0));
}

TEST(CameraTrack, KeepsWithinItsTables) {
    store_at(-1, 0);
    store_at(max_camera_frames, 0);
    EXPECT_FALSE(camera_has_keyframes());

    // Offers more keyframes than fit, last frame first.
    for (int frame = max_camera_frames - 1; frame >= 0; --frame) {
        store_at(frame, 1);
    }
    camera_keyframes_build();
    EXPECT_EQ(camera_keyframes().size(), max_camera_keyframes);
    EXPECT_TRUE(camera_frame_get(max_camera_frames - 1));
    EXPECT_FALSE(camera_frame_get(max_camera_frames));
    EXPECT_FALSE(camera_frame_get(-1));
}

} // namespace
} // namespace zv
