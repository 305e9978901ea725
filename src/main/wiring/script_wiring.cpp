#include "main/wiring/wiring.h"

#include "app/events.h"
#include "script/hooks.h"
#include "script/script_engine.h"

namespace zv {

void wire_script() {
    on_script.new_game = fire_new_game;
    on_script.new_network_game = fire_new_mp_game;
    on_script.game_left = fire_leave_game;
    on_script.freeze_entered = fire_enter_freeze;
    on_script.freeze_left = fire_exit_freeze;
    on_script.shop_started = fire_play;
    on_script.key = fire_key;
    on_script.mouse_button = fire_mouse_button;
    on_script.mouse_moved = fire_mouse_move;
    on_script.player_selected = fire_player_select;
    on_script.joint_selected = fire_joint_select;
    on_script.body_selected = fire_body_select;
    on_script.load_script = [](std::string_view line) {
        return script_engine && script_engine->loadScript(line);
    };
    on_script.remove_hooks = [](std::string_view name) {
        if (script_engine) {
            script_engine->callRemoveHooks(name);
        }
    };
}

} // namespace zv
