/*
 * Keeps camera keyframes in a fixed array sorted by frame and turns them, on request, into one
 * pose per frame. Storing a keyframe leaves the built poses alone, so the build has to run again
 * before a lookup shows the change. The build empties the frame table first, then lets each
 * keyframe fill the frames up to the next one.
 */
#include "game/files/camera_track.h"

#include "base/format.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

std::array<camera_keyframe, max_camera_keyframes> stored;
std::size_t stored_count = 0;
std::array<std::optional<camera_pose>, max_camera_frames> camera_frames;

// The curve that leaves keyframe `first`; past the end of the track the last keyframe repeats.
vec3 interpolate(std::size_t first, vec3 camera_pose::*point, float t) {
    const auto at = [&](std::size_t ahead) {
        // Needs at least one stored keyframe, or `stored_count - 1` would wrap. With 5 stored and
        // `first` at 3, the four points are keyframes 3, 4, 4 and 4.
        return stored[std::min(first + ahead, stored_count - 1)].pose.*point;
    };
    const auto along = [&](float vec3::*axis) {
        return lagrange_interpolate4(at(0).*axis, at(1).*axis, at(2).*axis, at(3).*axis, t);
    };
    return {along(&vec3::x), along(&vec3::y), along(&vec3::z)};
}

} // namespace

void camera_keyframe_store(int frame, const vec3& target, const vec3& eye) {
    if (frame < 0 || frame >= max_camera_frames) {
        print_error("invalid keyframe %i\n", frame);
        return;
    }
    const auto end = stored.begin() + stored_count;
    const auto slot = std::ranges::lower_bound(stored.begin(), end, frame, {}, &camera_keyframe::frame);
    // A keyframe of the same frame is overwritten in place, so replacing still works when the
    // track is full.
    if (slot == end || slot->frame != frame) {
        if (stored_count == stored.size()) {
            return;
        }
        std::move_backward(slot, end, end + 1);
        ++stored_count;
    }
    *slot = {frame, {target, eye}};
}

std::span<const camera_keyframe> camera_keyframes() {
    return std::span(stored).first(stored_count);
}

bool camera_has_keyframes() {
    return stored_count > 0;
}

void camera_keyframes_clear() {
    stored_count = 0;
    camera_frames.fill(std::nullopt);
}

void camera_keyframes_build() {
    camera_frames.fill(std::nullopt);
    for (std::size_t index = 0; index < stored_count; ++index) {
        const int start = stored[index].frame;
        // Frames 10 and 14 give length 4 and t of 0, 0.25, 0.5 and 0.75; frame 14 is left to the
        // next keyframe. The last keyframe covers just its own frame.
        const int length = index + 1 < stored_count ? stored[index + 1].frame - start : 1;
        for (int step = 0; step < length; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(length);
            camera_frames[start + step] = camera_pose{interpolate(index, &camera_pose::target, t),
                                                      interpolate(index, &camera_pose::eye, t)};
        }
    }
}

std::optional<camera_pose> camera_frame_get(int frame) {
    if (frame < 0 || frame >= max_camera_frames) {
        return std::nullopt;
    }
    return camera_frames[frame];
}

float lagrange_interpolate4(float a, float b, float c, float d, float t) {
    // Coefficients of t, t² and t³. At t = 1 they and `a` add up to exactly b, so neighbouring
    // stretches meet.
    const float linear = 3 * b - 11 * a / 6 - 3 * c / 2 + d / 3;
    const float square = a - 5 * b / 2 + 2 * c - d / 2;
    const float cube = b / 2 - a / 6 - c / 2 + d / 6;
    return a + t * (linear + t * (square + t * cube));
}

} // namespace zv
