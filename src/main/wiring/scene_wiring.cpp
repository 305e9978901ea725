/*
 * Gives the scene what it needs from above: facts about the current screen, script calls at fixed
 * points of the drawing, the pause and the mouse.
 */
#include "main/wiring/wiring.h"

#include "app/flow/game_flow.h"
#include "app/input/picking.h"
#include "app/screens/screen_state.h"
#include "app/window/cursors.h"
#include "scene/events.h"
#include "scene/hud/screens.h"
#include "script/script_engine.h"

namespace zv {

namespace {

// Gives null for a screen without a backdrop, so the result must be tested before it is called.
auto drawer_of(screen_backdrop backdrop) -> void (*)() {
    switch (backdrop) {
    case screen_backdrop::title:
        return draw_title_screen;
    case screen_backdrop::about:
        return draw_about_screen;
    case screen_backdrop::none:
        break;
    }
    return nullptr;
}

screen_facts describe_current_screen() {
    // Read once, so that the three flags compared with it agree: at most one of them is true, and
    // on a further screen none is.
    const screen_state state = get_current_screen_state();
    return {
        .runs_game = screen_runs_game(),
        .is_game_view = state == screen_state::game,
        .is_chat_bar = state == screen_state::chat_bar,
        .is_room_browser = state == screen_state::multiplayer,
        .draw_2d = drawer_of(current_screen_backdrop()),
    };
}

} // namespace

void wire_scene() {
    on_scene = {
        .current_screen = describe_current_screen,
        .camera_placing = ScriptEngine::fireCamera,
        .world_drawn = ScriptEngine::fireDraw3d,
        .hud_drawn = ScriptEngine::fireDraw2d,
        .pause_wanted = [] { toggle_pause(0); },
        .under_mouse = pick_kind,
        .pointer_chosen = set_mouse_cursor,
    };
}

} // namespace zv
