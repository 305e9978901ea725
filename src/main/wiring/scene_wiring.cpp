#include "main/wiring/wiring.h"

#include "app/flow/game_flow.h"
#include "app/input/picking.h"
#include "app/screens/screen_state.h"
#include "app/window/cursors.h"
#include "scene/events.h"
#include "scene/hud/screens.h"
#include "script/hooks.h"

namespace zv {
namespace {

screen_facts describe_current_screen() {
    const screen_state state = get_current_screen_state();
    const screen_backdrop backdrop = current_screen_backdrop();
    return {
        .runs_game = screen_runs_game(),
        .is_game_view = state == screen_state::game,
        .is_chat_bar = state == screen_state::chat_bar,
        .is_room_browser = state == screen_state::multiplayer,
        .draw_2d = backdrop == screen_backdrop::title   ? draw_title_screen
                   : backdrop == screen_backdrop::about ? draw_about_screen
                                                        : nullptr,
    };
}

} // namespace

void wire_scene() {
    on_scene = {
        .current_screen = describe_current_screen,
        .camera_placing = fire_camera,
        .world_drawn = fire_draw3d,
        .hud_drawn = fire_draw2d,
        .pause_wanted = [] { toggle_pause(0); },
        .under_mouse = pick_kind,
        .pointer_chosen = set_mouse_cursor,
    };
}

} // namespace zv
