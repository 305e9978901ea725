// The GL state that a new context and each frame start from.
#pragma once

namespace zv {

// The two values of the option framerate. At the slow rate each displayed frame steps the game twice.
inline constexpr int slow_frame_rate = 30;
inline constexpr int fast_frame_rate = 60;

// Set only while the frame step runs a second time for one displayed frame; nothing is drawn then.
inline bool frame_repeat = false;

inline bool get_frame_repeat() {
    return frame_repeat;
}

// The viewport, projection, tests and light colours of a new window.
void init_gl_state();

// Clears the window and looks through the camera.
void begin_frame();
// Leaves the state that the GUI expects.
void end_frame();

// Points the light along the camera's line of sight, from a little above and aside.
void place_camera_light();

} // namespace zv
