/*
 * Paces the main loop and shares out the input. A pass sleeps if it is early, then empties SDL's
 * queue, giving each event to the game first and the windows second, and at the end lets the
 * camera move. The game side keeps clicks on a window from reaching the scene, and remembers such
 * presses so that their releases are withheld as well.
 */
#include "main/event_dispatch.h"

#include "app/input/input_state.h"
#include "app/input/mouse.h"
#include "app/lifetime.h"
#include "app/screens/screen_state.h"
#include "app/window/video.h"
#include "base/options.h"
#include "gui/gui_root.h"
#include "platform/clock.h"
#include "render/frame.h"
#include "scene/camera/controls.h"
#include "scene/export/povray.h"

#include <SDL.h>

#include <bitset>
#include <cstdint>

namespace zv {

namespace {

constexpr int slow_frame_ms = 32;
constexpr int fast_frame_ms = 16;

std::int64_t frame_tick = 0;

// The buttons pressed over a window, whose release is the window's too.
std::bitset<UINT8_MAX + 1> pressed_on_window;

// Sleeps for the part of the frame that the last pass did not use. A slow frame is not made up for.
void pace_frame() {
    const int target = option_value(opt::framerate) == slow_frame_rate ? slow_frame_ms : fast_frame_ms;
    const std::int64_t used = ticks_ms() - frame_tick;
    if (option_on(opt::fixedframerate) && used < target) {
        sleep_ms(static_cast<int>(target - used));
    }
    // Taken again after the sleep, so the next pass does not count the sleep as time used. With a
    // target of 16 and 10 used, the sleep is 6.
    frame_tick = ticks_ms();
}

bool shift_held() {
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

// Num Lock and Caps Lock arrive as modifiers, and are masked out so that they do not spoil the
// match. What remains must be exactly one Control key: adding Shift or the second Control makes it
// a different key. Enter on the keypad counts only with Num Lock on.
bool is_fullscreen_key(const SDL_keysym& key) {
    const int modifiers = key.mod & ~(KMOD_NUM | KMOD_CAPS);
    const bool enter = key.sym == SDLK_RETURN || (key.sym == SDLK_KP_ENTER && (key.mod & KMOD_NUM) != 0);
    return enter && (modifiers == KMOD_LCTRL || modifiers == KMOD_RCTRL);
}

void activity_event(const SDL_ActiveEvent& event) {
    // Gaining just the mouse or the keyboard focus does not count; the window must have come back
    // from being minimised.
    const bool restored = (event.state & SDL_APPACTIVE) != 0 && event.gain != 0;
    if (restored && !option_on(opt::noreload)) {
        request_video_reset();
    }
}

void key_down_event(const main_callbacks& callbacks, const SDL_keysym& key) {
    // The switch happens on release, so a held key does not toggle again and again.
    if (is_fullscreen_key(key)) {
        return;
    }
    if (!callbacks.key(key, true) && key.sym == SDLK_F7 && (key.mod & KMOD_CTRL) != 0) {
        pov_toggle_animation();
    }
}

void key_up_event(const main_callbacks& callbacks, const SDL_keysym& key) {
    if (is_fullscreen_key(key)) {
        toggle_fullscreen();
    } else {
        callbacks.key(key, false);
    }
}

void motion_event(const main_callbacks& callbacks, const SDL_MouseMotionEvent& event) {
    // A camera drag takes the motion for itself, so neither the hover nor the drag hook runs until
    // it ends.
    if (camera_drag_active()) {
        camera_drag(shift_held() ? drag_kind::with_shift : drag_kind::plain, event.xrel, event.yrel);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    if (event.state != 0) {
        mouse_drag_hook(event.x, event.y);
    } else if (!gui_root->covers(event.x, event.y)) {
        callbacks.mouse_ray(pick_action::hover, event.x, event.y);
    }
}

void button_down_event(const main_callbacks& callbacks, const SDL_MouseButtonEvent& event) {
    // A click on a window is not meant for the joint behind it. The right button turns the camera anywhere.
    const bool on_window = event.button != SDL_BUTTON_RIGHT && gui_root->covers(event.x, event.y);
    pressed_on_window.set(event.button, on_window);
    if (on_window) {
        return;
    }
    if (event.button == SDL_BUTTON_LEFT) {
        callbacks.mouse_ray(shift_held() ? pick_action::shift_click : pick_action::click, event.x, event.y);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        begin_camera_drag();
    }
    callbacks.mouse_button(event);
}

void button_up_event(const main_callbacks& callbacks, const SDL_MouseButtonEvent& event) {
    // What matters is where the press was: a click begun in the scene and let go over a window
    // still reaches the game, which would otherwise miss the release.
    if (!pressed_on_window.test(event.button)) {
        callbacks.mouse_button(event);
    }
    pressed_on_window.reset(event.button);
    if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_WHEELUP) {
        end_camera_drag();
    }
}

void dispatch_to_game(const main_callbacks& callbacks, const SDL_Event& event) {
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        activity_event(event.active);
        break;
    case SDL_KEYDOWN:
        key_down_event(callbacks, event.key.keysym);
        break;
    case SDL_KEYUP:
        key_up_event(callbacks, event.key.keysym);
        break;
    case SDL_MOUSEMOTION:
        motion_event(callbacks, event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
        button_down_event(callbacks, event.button);
        break;
    case SDL_MOUSEBUTTONUP:
        button_up_event(callbacks, event.button);
        break;
    case SDL_QUIT:
        quit_app();
        break;
    default:
        break;
    }
}

// A focused menu row would take the fullscreen key for Enter.
void dispatch_to_gui(const SDL_Event& event) {
    const bool is_key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (!is_key || !is_fullscreen_key(event.key.keysym)) {
        gui_root->pushInput(event);
    }
}

// A moving camera changes what lies under a still mouse.
void update_camera_input() {
    // camera_step() stands first because it has to run on every pass; behind another condition it
    // could be skipped.
    if (camera_step() && camera_key_bits != 0 && hover_pick_enabled() && in_game_view()) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        pick_joint(pick_action::hover, unproject_mouse(x, y));
    }
}

} // namespace

void poll_events(const main_callbacks& callbacks) {
    // Sleeping before the queue is read lets this pass handle input that arrives during the sleep.
    pace_frame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Hud ends the camera drag that the same right press has just begun here, so the windows
        // have to come second.
        dispatch_to_game(callbacks, event);
        dispatch_to_gui(event);
    }
    update_camera_input();
}

} // namespace zv
