#include "script/hooks.h"

#include "base/text/utf16.h"
#include "script/script_engine.h"

namespace zv {
namespace {

bool fire(hook event, script_arguments arguments = {}) {
    return script_engine && script_engine->fire(event, arguments);
}

} // namespace

void fire_new_game() {
    fire(hook::new_game);
}

void fire_new_mp_game() {
    fire(hook::new_mp_game);
}

void fire_enter_frame() {
    fire(hook::enter_frame);
}

void fire_end_game(int result_code) {
    fire(hook::end_game, {result_code});
}

void fire_leave_game() {
    fire(hook::leave_game);
}

void fire_enter_freeze() {
    fire(hook::enter_freeze);
}

void fire_exit_freeze() {
    fire(hook::exit_freeze);
}

bool fire_key(int key, bool down) {
    return fire(down ? hook::key_down : hook::key_up, {key});
}

bool fire_mouse_button(int button, bool down, int x, int y) {
    return fire(down ? hook::mouse_button_down : hook::mouse_button_up, {button, x, y});
}

bool fire_mouse_move(int x, int y) {
    return fire(hook::mouse_move, {x, y});
}

void fire_player_select(int player) {
    fire(hook::player_select, {player});
}

void fire_joint_select(int player, int joint) {
    fire(hook::joint_select, {player, joint});
}

void fire_body_select(int player, int body) {
    fire(hook::body_select, {player, body});
}

void fire_draw2d() {
    fire(hook::draw2d);
}

void fire_draw3d() {
    fire(hook::draw3d);
}

void fire_play() {
    fire(hook::play);
}

bool fire_camera() {
    return fire(hook::camera);
}

bool fire_console(std::u16string_view text, int type) {
    constexpr std::size_t longest_text = 299;
    return fire(hook::console, {local_from_utf16(text, longest_text), type});
}

void announce_to_scripts(int kind, std::string_view text) {
    if (script_engine) {
        script_engine->announce(kind, text);
    }
}

} // namespace zv
