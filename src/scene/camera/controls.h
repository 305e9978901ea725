// Steering the camera: held keys, mouse drags and the keys that choose a mode.
#pragma once

#include "scene/camera/camera.h"

namespace zv {

// A movement key, by its bit in camera_key_bits.
enum class camera_key {
    forward = 0x1, // W, up
    back = 0x2,    // S, down
    left = 0x4,    // A, left
    right = 0x8,   // D, right
    rise = 0x10,   // Q
    sink = 0x20,   // E
};

// With Shift held a key's bit lies this many places higher.
inline constexpr int camera_key_shift = 6;

// The movement keys that are held.
inline int camera_key_bits = 0;

void camera_key_press(camera_key key);
// Clears the key's plain and shifted bit.
void camera_key_release(camera_key key);
// Moves the held keys to their shifted or their plain bits.
void camera_keys_follow_shift(bool shift_held);

// Once per pass of the run loop: moves the camera by the held keys, as its mode does. A held key ends a
// keyframe playback; without one the playback keeps the camera and the result is false.
bool camera_step();

enum class drag_kind { plain = 1, with_shift = 2 };

// Lets go of every held key and stops what they set moving.
void camera_stop_steering();

// Turns, zooms or lifts the camera by a mouse movement in pixels, as its mode does.
void camera_drag(drag_kind kind, int dx, int dy);

// Key 1: the default camera.
void camera_select_default();
// Key 2: the free camera.
void camera_select_free();
// Shift+2: the free orbital camera; again, its target cross on or off.
void camera_select_orbital();
// Key 3: through player 0's eyes.
void camera_select_zorv();
// Key 4: through player 1's eyes.
void camera_select_uke();

// Whether the player steers the camera freely: the free and the two orbital modes.
bool camera_is_free();

// Returns to the default mode and field of view, without a message.
void camera_use_default_mode();

} // namespace zv
