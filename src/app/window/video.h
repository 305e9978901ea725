#pragma once

namespace zv {

// Opens or re-opens the window and stores its size in the options. Ends the program when there is no mode.
void set_video_mode(int width, int height);

// Sets the mode that the options and the requests below ask for.
void apply_video_mode();

// The window is rebuilt only between frames, so that no widget or script hook loses the ground under it.
// These ask for that.
void request_video_reset();
void request_video_size(int width, int height);
void toggle_fullscreen();

// Whether a video reset was asked for since the last call.
bool take_video_reset_request();

// The size of the window when it is not fullscreen.
int windowed_width();
int windowed_height();

// Whether the window has the keyboard focus.
bool window_has_focus();

// Hides the pointer and keeps it in the window, for a camera drag; and the way back.
void grab_input();
void release_input();

} // namespace zv
