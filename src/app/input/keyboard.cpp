/*
 * Turns key events into chat scrolling, camera movement, screen changes and script hooks.
 * key_event sends a press to key_pressed, which notes the key in held_keys with the current screen
 * and starts camera movement, and a release to key_released, which takes the note back and runs
 * the key's action. A release goes to the global keys first, then to the scripts, then to
 * run_game_key, and stops as soon as the screen is not the game or a script uses the key.
 */
#include "app/input/keyboard.h"

#include "app/events.h"
#include "app/input/input_state.h"
#include "app/input/key_map.h"
#include "app/screens/screen_state.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/state/world_state.h"
#include "scene/camera/controls.h"

#include <array>
#include <optional>
#include <utility>

namespace zv {

namespace {

constexpr int expanded_chat_rows = 20;

// A key that is down. Keys act on release, but only on the screen where they were pressed: the Return
// that closes a window must not go on to open the chat bar.
struct held_key {
    screen_state screen;
    SDL_keysym press;
};

std::array<std::optional<held_key>, SDLK_LAST> held_keys;
bool screenshot_requested = false;

bool on_game_screen() {
    return get_current_screen_state() == screen_state::game;
}

std::optional<camera_key> camera_key_of(SDLKey key) {
    // clang-format off
    switch (key) {
    case SDLK_w: case SDLK_UP:    case SDLK_KP8: return camera_key::forward;
    case SDLK_s: case SDLK_DOWN:  case SDLK_KP2: return camera_key::back;
    case SDLK_a: case SDLK_LEFT:  case SDLK_KP4: return camera_key::left;
    case SDLK_d: case SDLK_RIGHT: case SDLK_KP6: return camera_key::right;
    case SDLK_q: return camera_key::rise;
    case SDLK_e: return camera_key::sink;
    default: return std::nullopt;
    }
    // clang-format on
}

bool drags_camera(SDLKey key) {
    return key == SDLK_LALT || key == SDLK_RALT || key == SDLK_LMETA || key == SDLK_RMETA;
}

void scroll_chat(SDLKey key) {
    ChatScrollView& view = chat_current_view();
    if (key == SDLK_PAGEDOWN) {
        view.down();
    } else if (key == SDLK_PAGEUP) {
        view.up();
    } else if (key == SDLK_HOME) {
        view.scrollToStart();
    } else if (key == SDLK_END) {
        view.scrollToEnd();
    }
}

void steer_camera(SDLKey key) {
    if (const auto movement = camera_key_of(key)) {
        camera_key_press(*movement);
    } else if (drags_camera(key)) {
        begin_camera_drag();
    }
}

void stop_steering_camera(SDLKey key) {
    if (const auto movement = camera_key_of(key)) {
        camera_key_release(*movement);
    } else if (drags_camera(key)) {
        end_camera_drag();
    }
}

bool key_pressed(const SDL_keysym& key) {
    // While a key is held, repeated downs keep the first note, so a screen that opens meanwhile
    // does not become the key's own screen. Scripts hear only the first down; chat scrolling and
    // the camera take the repeats too.
    const bool repeated = held_keys[key.sym].has_value();
    if (!repeated) {
        held_keys[key.sym] = held_key{get_current_screen_state(), key};
    }
    if (text_focus_active()) {
        return false;
    }
    if (in_game_view()) {
        scroll_chat(key.sym);
    }
    if (on_game_screen() && !repeated && on_script.key(key.sym, true)) {
        return true;
    }
    if (on_game_screen() && camera_movement) {
        steer_camera(key.sym);
    }
    return false;
}

void press_return() {
    if (on_game_screen()) {
        enter_screen_state(screen_state::chat_bar);
    } else if (get_current_screen_state() == screen_state::chat_bar) {
        submit_chat_bar();
    }
}

// The keys that mean something outside the game view too.
void run_global_key(const SDL_keysym& key) {
    switch (key.sym) {
    case SDLK_F8:
        screenshot_requested = true;
        break;
    case SDLK_TAB:
        // Tab with Shift or left Alt held leaves the chat size alone.
        if (in_game_view() && (key.mod & (KMOD_SHIFT | KMOD_LALT)) == 0) {
            const bool expanded = chat_visible_lines() > default_chat_rows;
            chat_set_visible_lines(expanded ? default_chat_rows : expanded_chat_rows);
        }
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        press_return();
        break;
    case SDLK_ESCAPE:
        screen_escape();
        break;
    default:
        break;
    }
}

bool key_released(SDL_keysym key) {
    // The note is cleared before any early return, so the next press counts as a first one even
    // when this release does nothing.
    const std::optional<held_key> held = std::exchange(held_keys[key.sym], std::nullopt);
    // Runs ahead of the checks below: a screen change or a text field that takes the focus while
    // the key is down must not leave the camera moving.
    stop_steering_camera(key.sym);
    if (text_focus_active() || !held || held->screen != get_current_screen_state()) {
        return false;
    }
    // A release carries no character.
    key.unicode = held->press.unicode;
    // Return on the game screen opens the chat bar here, so the test below ends the release before
    // the scripts or run_game_key get it.
    run_global_key(key);
    // The game hears a Return or an Escape that has led back into it.
    if (!on_game_screen()) {
        return false;
    }
    if (on_script.key(key.sym, false)) {
        return true;
    }
    run_game_key(key);
    return false;
}

} // namespace

bool key_event(const SDL_keysym& key, bool pressed) {
    if (option_on(opt::exhibition)) {
        set_gameover_deadline();
    }
    const bool used = pressed ? key_pressed(key) : key_released(key);
    camera_keys_follow_shift((key.mod & KMOD_SHIFT) != 0);
    return used;
}

void forget_held_keys() {
    held_keys = {};
}

bool take_screenshot_request() {
    // Reading clears the request, so several F8 releases between two calls give one screenshot.
    return std::exchange(screenshot_requested, false);
}

} // namespace zv
