/*
 * Opens and rebuilds the SDL window with its OpenGL context, and remembers the windowed size while
 * fullscreen is on. Requests only note a size and raise a flag; set_video_mode reads them through
 * windowed_size, opens the window and then drops them. The options always receive the size that
 * was opened, which in fullscreen is the display mode's, so the windowed size has to live in
 * `wanted_size` meanwhile.
 */
#include "app/window/video.h"

#include "base/format.h"
#include "base/options.h"
#include "base/window_limits.h"
#include "render/shaded/renderer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <vector>

namespace zv {

namespace {

// The chat cache that copies from the screen needs an alpha channel.
constexpr int alpha_bits = 8;
constexpr int depth_bits = 16;
// SDL keeps the context across modes, so the stencil that shaders need is asked for from the start.
constexpr int stencil_bits = 8;
constexpr int antialiasing_samples = 4;
// Zero makes SDL take the depth that the display has now.
constexpr int desktop_bits_per_pixel = 0;
constexpr int rescued_window_corner = 100;

// The windowed size while the options do not hold it: in fullscreen, and between a request and its reset.
std::optional<video_size> wanted_size;
// The window is to be rebuilt at the end of the frame, in or out of fullscreen.
bool fullscreen_pending = false;

std::vector<video_size> fullscreen_modes() {
    std::vector<video_size> sizes;
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    // SDL returns -1 in place of a list when any size will do, and null when there is no mode.
    // Both give an empty result, and choose_fullscreen_mode then keeps the window's own size.
    const bool any_size = reinterpret_cast<std::intptr_t>(modes) == -1;
    for (; !any_size && modes && *modes; ++modes) {
        sizes.push_back({(*modes)->w, (*modes)->h});
    }
    return sizes;
}

bool try_mode(video_size size, int samples) {
    // SDL reads these attributes when it sets the mode, so they have to come before
    // SDL_SetVideoMode.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha_bits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth_bits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil_bits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Uint32 flags = SDL_OPENGL | (option_on(opt::fullscreen) ? SDL_FULLSCREEN : SDL_HWSURFACE);
    return SDL_SetVideoMode(size.width, size.height, desktop_bits_per_pixel, flags) != nullptr;
}

bool open_window(video_size size) {
    if (try_mode(size, option_on(opt::antialiasing) ? antialiasing_samples : 0)) {
        return true;
    }
    print_error("Unable to create OpenGL FSAA screen: %s\n", SDL_GetError());
    print_error("Trying without FSAA instead\n");
    if (try_mode(size, 0)) {
        return true;
    }
    print_error("Unable to create OpenGL screen: %s\n", SDL_GetError());
    return false;
}

void bring_window_on_screen() {
    const auto window = get_native_window();
    const auto place = window ? get_window_placement(*window) : std::nullopt;
    // A negative corner means that the window starts left of or above the screen, where its title
    // bar may be out of reach.
    if (place && (place->x < 0 || place->y < 0)) {
        move_window(*window, rescued_window_corner, rescued_window_corner);
    }
}

} // namespace

video_size choose_fullscreen_mode(std::span<const video_size> modes, video_size window) {
    // SDL lists the largest mode first, so the search starts from the widest and narrows. For a
    // window 1000 wide and modes of 1920, 1280, 1024 and 800 it goes to 1280, then to 1024, and
    // 800 is too narrow. If no mode is wide enough, the first stays. Heights are not compared.
    video_size chosen = modes.empty() ? window : modes.front();
    for (const video_size mode : modes) {
        if (mode.width >= window.width && mode.width < chosen.width) {
            chosen = mode;
        }
    }
    return chosen;
}

bool set_video_mode() {
    // Read before anything below clears the requests, since it depends on both the waiting sides
    // and `wanted_size`.
    const video_size asked = windowed_size();
    const video_size window = {limit_window_side(asked.width), limit_window_side(asked.height)};
    const bool fullscreen = option_on(opt::fullscreen);
    const video_size size = fullscreen ? choose_fullscreen_mode(fullscreen_modes(), window) : window;
    if (!open_window(size)) {
        // On failure the requests and the options are left as they were.
        return false;
    }
    fullscreen_pending = false;
    forget_waiting_window_sides();
    // The options are overwritten next. A window of 1000 by 700 shown in a mode of 1024 by 768
    // leaves 1024 by 768 in the options and 1000 by 700 here, for the way back.
    wanted_size = fullscreen ? std::optional(window) : std::nullopt;
    set_option(opt::width, size.width);
    set_option(opt::height, size.height);
    if (!fullscreen) {
        bring_window_on_screen();
    }
    update_screen_copy_size();
    // The buffers take the new size at the next swap.
    SDL_GL_SwapBuffers();
    return true;
}

void request_video_reset() {
    fullscreen_pending = true;
}

void request_video_size(video_size size) {
    // windowed_size prefers a waiting side to `wanted_size`, so an old one would override the size
    // asked for here.
    forget_waiting_window_sides();
    wanted_size = size;
    request_video_reset();
}

void toggle_fullscreen() {
    // The option changes at once and the window only at the next set_video_mode, so until then the
    // two can differ.
    toggle_option(opt::fullscreen);
    request_video_reset();
}

bool video_reset_requested() {
    return fullscreen_pending;
}

void forget_video_requests() {
    forget_waiting_window_sides();
    wanted_size.reset();
    fullscreen_pending = false;
}

video_size windowed_size() {
    const video_size size =
        wanted_size.value_or(video_size{option_value(opt::width), option_value(opt::height)});
    // Each side is decided by itself: a waiting width can go together with a height from the
    // request or the options.
    return {waiting_window_side(opt::width).value_or(size.width),
            waiting_window_side(opt::height).value_or(size.height)};
}

std::optional<native_window> get_native_window() {
    SDL_SysWMinfo info{};
    // SDL_GetWMInfo compares this version with its own and fails if it was not filled in.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0) {
        return std::nullopt;
    }
    return info.info.x11.wmwindow;
}

bool window_has_focus() {
    return (SDL_GetAppState() & SDL_APPINPUTFOCUS) != 0;
}

void grab_input() {
    SDL_ShowCursor(SDL_DISABLE);
    if (SDL_WM_GrabInput(SDL_GRAB_ON) != SDL_GRAB_ON) {
        print_error("Failed to set GrabInput to SDL_GRAB_ON\n");
    }
}

void release_input() {
    // A fullscreen window always holds the grab.
    if (SDL_WM_GrabInput(SDL_GRAB_OFF) != SDL_GRAB_OFF && !option_on(opt::fullscreen)) {
        print_error("Failed to unset GrabInput\n");
    }
    SDL_ShowCursor(SDL_ENABLE);
}

} // namespace zv
