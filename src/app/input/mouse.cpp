#include "app/input/mouse.h"

#include "app/events.h"
#include "app/input/joint_input.h"
#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "base/message_log.h"

namespace zv {

namespace {

bool script_takes_ray(pick_action action, int x, int y) {
    if (action != pick_action::hover) {
        return on_script.mouse_button(SDL_BUTTON_LEFT, true, x, y);
    }
    return (SDL_GetAppState() & SDL_APPMOUSEFOCUS) != 0 && on_script.mouse_moved(x, y);
}

void joint_state_by_wheel(const SDL_MouseButtonEvent& event) {
    const bool up = event.button == SDL_BUTTON_WHEELUP;
    if (!up && event.button != SDL_BUTTON_WHEELDOWN) {
        return;
    }
    // In a window the wheel scrolls a list.
    if (!on_script.mouse_button(event.button, true, event.x, event.y) && in_game_view()) {
        set_selected_joint_state(up ? motor_state::forward : motor_state::back);
    }
}

bool follows_chat_link(const SDL_MouseButtonEvent& event) {
    return event.button == SDL_BUTTON_LEFT && get_current_screen_state() == screen_state::game &&
           chat_hover_url() && open_chat_url();
}

} // namespace

void mouse_ray_event(pick_action action, int x, int y) {
    if (!in_game_view()) {
        return;
    }
    const mouse_ray ray = unproject_mouse(x, y);
    chat_current_view().mouseAt(x, y);
    if (!script_takes_ray(action, x, y)) {
        pick_joint(action, ray);
    }
}

void mouse_button_event(const SDL_MouseButtonEvent& event) {
    if (event.state == SDL_PRESSED) {
        joint_state_by_wheel(event);
    } else if (!follows_chat_link(event)) {
        on_script.mouse_button(event.button, false, event.x, event.y);
    }
}

void mouse_drag_hook(int x, int y) {
    on_script.mouse_moved(x, y);
}

} // namespace zv
