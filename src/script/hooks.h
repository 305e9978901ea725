#pragma once

// The events that scripts can hook. Firing one does nothing while there is no engine or no hook.
// Where a firer returns true, the script has used the event up and the game leaves it alone.

#include <array>
#include <string_view>

namespace zv {

// clang-format off
#define ZV_HOOKS(X) \
    X(new_game) X(new_mp_game) X(enter_frame) X(end_game) X(leave_game) X(enter_freeze) X(exit_freeze) \
    X(key_up) X(key_down) X(mouse_button_up) X(mouse_button_down) X(mouse_move) \
    X(player_select) X(joint_select) X(body_select) X(draw2d) X(draw3d) X(play) X(camera) X(console)
// clang-format on

enum class hook {
#define ZV_HOOK_ID(name) name,
    ZV_HOOKS(ZV_HOOK_ID)
#undef ZV_HOOK_ID
};

// What scripts call them, in the same order.
inline constexpr std::array hook_names{
#define ZV_HOOK_NAME(name) std::string_view(#name),
    ZV_HOOKS(ZV_HOOK_NAME)
#undef ZV_HOOK_NAME
};

void fire_new_game();
void fire_new_mp_game();
void fire_enter_frame();
void fire_end_game(int result_code);
void fire_leave_game();
void fire_enter_freeze();
void fire_exit_freeze();
bool fire_key(int key, bool down);
bool fire_mouse_button(int button, bool down, int x, int y);
bool fire_mouse_move(int x, int y);
void fire_player_select(int player);
void fire_joint_select(int player, int joint);
void fire_body_select(int player, int body);
void fire_draw2d();
void fire_draw3d();
void fire_play();
bool fire_camera();
bool fire_console(std::u16string_view text, int type);

// Hands a server's announcement to the scripts' announce_callback.
void announce_to_scripts(int kind, std::string_view text);

} // namespace zv
