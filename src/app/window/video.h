#pragma once

#include "platform/desktop/native_window.h"

#include <optional>
#include <span>

namespace zv {

struct video_size {
    int width;
    int height;
};

// Opens or re-opens the window as the options and the requests below ask, and stores the size it got in the
// options. False, with a message, when there is no such mode.
[[nodiscard]] bool set_video_mode();

// The mode for fullscreen, of those that the display lists: the narrowest that holds the window's width.
video_size choose_fullscreen_mode(std::span<const video_size> modes, video_size window);

// The window is rebuilt only between frames, so that no widget or script hook loses the ground under it.
// These ask for that.
void request_video_reset();
void request_video_size(video_size size);
void toggle_fullscreen();

// Whether the window is to be rebuilt at the end of this frame.
bool video_reset_requested();

// Forgets a size or a switch to fullscreen that was asked for and not yet done.
void forget_video_requests();

// The size that the window has when it is not fullscreen, or is about to get.
video_size windowed_size();

// The window as the desktop knows it.
std::optional<native_window> get_native_window();

// Whether the window has the keyboard focus.
bool window_has_focus();

// Hides the pointer and keeps it in the window, for a camera drag; and the way back.
void grab_input();
void release_input();

} // namespace zv
