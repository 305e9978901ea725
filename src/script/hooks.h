#pragma once

// The events that scripts can hook.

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

} // namespace zv
