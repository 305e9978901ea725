/*
 * Offers mouse motion, presses and wheel steps to the scripts first and, where they leave them
 * unused, goes on to joint picking or the selected joint's state. Motion and left presses come
 * through mouse_ray_event, other presses, wheel steps and releases through mouse_button_event.
 * Both note a told press in told_pressed, which decides whether the release is told as well.
 */
#include "app/input/mouse.h"

#include "app/events.h"
#include "app/input/joint_input.h"
#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "base/message_log.h"

#include <bitset>
#include <cstdint>

namespace zv {

namespace {

// The buttons whose press the scripts were told of, so that they hear of its release too.
std::bitset<UINT8_MAX + 1> told_pressed;

bool tell_script_press(int button, int x, int y) {
    // Marked whatever the scripts answer, so a press they leave unused still gets its release
    // told.
    told_pressed.set(static_cast<std::size_t>(button));
    return on_script.mouse_button(button, true, x, y);
}

bool take_told_press(int button) {
    const bool told = told_pressed.test(static_cast<std::size_t>(button));
    told_pressed.reset(static_cast<std::size_t>(button));
    return told;
}

bool script_takes_ray(pick_action action, int x, int y) {
    if (action != pick_action::hover) {
        return tell_script_press(SDL_BUTTON_LEFT, x, y);
    }
    // Without mouse focus the scripts are not asked, and the picking goes on.
    return (SDL_GetAppState() & SDL_APPMOUSEFOCUS) != 0 && on_script.mouse_moved(x, y);
}

void joint_state_by_wheel(const SDL_MouseButtonEvent& event) {
    const bool up = event.button == SDL_BUTTON_WHEELUP;
    if (!up && event.button != SDL_BUTTON_WHEELDOWN) {
        return;
    }
    // In a window the wheel scrolls a list.
    if (!tell_script_press(event.button, event.x, event.y) && in_game_view()) {
        set_selected_joint_state(up ? motor_state::forward : motor_state::back);
    }
}

bool follows_chat_link(const SDL_MouseButtonEvent& event) {
    return event.button == SDL_BUTTON_LEFT && get_current_screen_state() == screen_state::game &&
           chat_hover_url() && open_chat_url();
}

// The left button's press reaches the scripts with its ray, the wheel's with its step.
void other_button_press(const SDL_MouseButtonEvent& event) {
    const bool wheel = event.button == SDL_BUTTON_WHEELUP || event.button == SDL_BUTTON_WHEELDOWN;
    // The left button and the wheel are left out because a script would otherwise hear the same
    // press twice.
    if (event.button != SDL_BUTTON_LEFT && !wheel) {
        tell_script_press(event.button, event.x, event.y);
    }
}

} // namespace

void mouse_ray_event(pick_action action, int x, int y) {
    if (!in_game_view()) {
        return;
    }
    // Worked out before the scripts run, so the pick uses the view as it was when the event came.
    const mouse_ray ray = unproject_mouse(x, y);
    chat_current_view().mouseAt(x, y);
    if (!script_takes_ray(action, x, y)) {
        pick_joint(action, ray);
    }
}

void mouse_button_event(const SDL_MouseButtonEvent& event) {
    if (event.state == SDL_PRESSED) {
        other_button_press(event);
        joint_state_by_wheel(event);
    } else if (const bool told = take_told_press(event.button); !follows_chat_link(event) && told) {
        // The mark is already cleared by now, also when the release opened a chat link and the
        // scripts are not told.
        on_script.mouse_button(event.button, false, event.x, event.y);
    }
}

void mouse_drag_hook(int x, int y) {
    on_script.mouse_moved(x, y);
}

} // namespace zv
