// The one camera through which the game is seen, and the ways to place it.
#pragma once

#include "base/vector.h"
#include "render/view.h"

namespace zv {

enum class camera_mode {
    follow = 0, // the default: circles the fighters and keeps them in view
    zorv_head = 1,
    uke_head = 2,
    free = 3,
    orbital = 4,
    orbital_with_cross = 5,
    shop = 6,
};

// The eye and the target themselves are the renderer's `view`. Angles are in degrees.
struct camera_record {
    camera_mode mode = camera_mode::follow;
    float yaw = 0;
    float pitch = 0;
    // From the target to the eye.
    float distance = 4;
    // An orbiting eye stands at base_height + height_offset.
    float base_height = 2.1f;
    float height_offset = 0;
};

inline camera_record camera_state;

// The side, the height offset and the distance from which a new match is first seen.
inline constexpr float default_camera_yaw = 45;
inline constexpr float default_camera_height = 1;
inline constexpr float default_camera_distance = 4.5f;
// The share of the followed point's last position that each drawn frame keeps.
inline constexpr float default_camera_smoothing = 0.97f;

inline const vec3& camera_get_eye() {
    return view.eye;
}

inline const vec3& camera_get_target() {
    return view.target;
}

// Puts the eye there and makes its height the base height.
void camera_set_eye(vec3 eye);
// Sets the target and puts the eye on its orbit around it.
void camera_set_target(vec3 target);
// Moves the eye along its orbit's radius; its height stays.
void camera_set_distance(float distance);
// Stores the three values; the eye follows at the next placement.
void camera_set_view(float yaw, float height_offset, float distance);

// Turns a free camera towards the target.
void camera_look_at(vec3 target);
// Moves a free camera and keeps it turned towards its target.
void camera_move_eye(vec3 eye);
// Puts the eye on the orbit of the default camera, on the side of the target where it is now.
void camera_face_target();

// Frames player 0 for the shop, `angle` degrees off the centre of the picture. The mode is not changed.
void camera_setup_zorvshop(float angle);

// Places the camera for this frame as its mode, a script or the recorder wants it.
void camera_smart_update(float smoothing);
// Jumps to the opening view of a match; fighters that start far apart are seen from farther away.
void camera_reset_view(float yaw, float distance);
// The same from the default distance.
void camera_reset_default(float yaw);

// The camera as the program starts: the default mode and view, nothing followed, held or recorded.
void camera_start_fresh();

} // namespace zv
